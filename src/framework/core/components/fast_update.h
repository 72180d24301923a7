#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace Orvalis::Framework::Core {

/// Three chains of callbacks that one hidden component runs every frame, in the order below.
///
/// Adding appends without a check for duplicates; removing takes the last occurrence, if there is one.
namespace FastUpdate {

void AddOnBeforeUpdate(Engine::Action action);
void AddOnUpdate(Engine::Action action);
void AddOnAfterUpdate(Engine::Action action);

void RemoveOnBeforeUpdate(const Engine::Action& action);
void RemoveOnUpdate(const Engine::Action& action);
void RemoveOnAfterUpdate(const Engine::Action& action);

/// Finds the driving component in the loaded scenes, or makes one that survives scene loads. Adding does this itself.
void Inicilize();
void UpdateFromMono();

} // namespace FastUpdate

class FastUpdateMono final : public Engine::Component {
private:
    void Update() override { FastUpdate::UpdateFromMono(); }
};

} // namespace Orvalis::Framework::Core
