#pragma once

#include "engine/core/ref.h"
#include "framework/core/namespaces.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
} // namespace Engine

/// Each does nothing if its target, the first argument, is false.
namespace Orvalis::Framework::Core::Extensions::MonoExtensions {

/// Takes over the other's scale, anchored position and pivot, and its present size as the size delta.
void CopySize(const Engine::Ref<Engine::RectTransform>& rectTransform, const Engine::Ref<Engine::RectTransform>& other);
/// Takes over the other's sprite and the way it is drawn.
void CopyFrom(const Engine::Ref<Engine::Image>& image, const Engine::Ref<Engine::Image>& other);

void Activate(const Engine::Ref<Engine::GameObject>& item);
void Deactivate(const Engine::Ref<Engine::GameObject>& item);

} // namespace Orvalis::Framework::Core::Extensions::MonoExtensions
