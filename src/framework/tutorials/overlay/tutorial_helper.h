#pragma once

#include "engine/core/delegate.h"
#include "framework/tutorials/overlay/focus_rect.h"

#include <optional>

namespace Engine {
class Image;
class Material;
class RectTransform;
class Sprite;
class Transform;
} // namespace Engine

namespace Orvalis::Framework::Tutorials::GraphicOverlay {

/// An image whose shape is to be left clear in the focus.
struct ImageMask {
    Engine::Ref<Engine::Image> ImageToCopy;
    Engine::Ref<Engine::Sprite> OverrideSprite;
    std::optional<Engine::Vector3> OverrideScale;
    std::optional<Engine::Vector3> Offset;
    /// Called with the mask's own image.
    Engine::Delegate<Engine::Ref<Engine::Image>> OnCreated;

    /// The override, else the copied image's.
    Engine::Ref<Engine::Sprite> Sprite() const;
    Engine::Vector3 Scale() const;
};

namespace TutorialHelper {

/// The first marks the opaque pixels of its image; the second draws everywhere else.
Engine::Ref<Engine::Material> MaskMaterial();
Engine::Ref<Engine::Material> MaskedMaterial();

/// The target's rectangle in the parent's frame. A zero `overrideScale` stands for the target's own scale.
FocusRect TargetRect(const Engine::Transform& parent, const Engine::RectTransform& target,
                     Engine::Vector3 overrideScale);

/// A copy of the image as the area's first child, placed at the image's position in the main camera's frame. The
/// material is `MaskMaterial` by default.
Engine::Ref<Engine::Image> CreateImageMask(const ImageMask& maskSetup, const Engine::Ref<Engine::Transform>& maskArea,
                                           const Engine::Ref<Engine::Material>& maskMaterial = nullptr);

} // namespace TutorialHelper
} // namespace Orvalis::Framework::Tutorials::GraphicOverlay
