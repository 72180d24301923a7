#pragma once

#include "engine/scene/component.h"
#include "framework/core/dependencies/lifecycle.h"
#include "game/data/settings/gameplay_object_settings.h"

namespace Gameplay {

/// A character, or anything else that the level generator places. The level director initialises it, updates it every
/// frame and de-initialises it with its level.
class GameplayObject : public Engine::Component,
                       public Framework::Core::IInitializable<>,
                       public Framework::Core::IUpdateable {
public:
    /// The kind of a trap or booster, and so its key in the cache. Empty for a character.
    const Settings::GameplayObjectSettingsID& GameObjectID() const { return m_GameObjectID; }
    void SetID(const Settings::GameplayObjectSettingsID& id) { m_GameObjectID = id; }

    void Initialize(Engine::Ref<Framework::Core::IContext>) override {}
    void DeInitialize() override {}
    void OnUpdate() override {}
    /// Makes a used instance as good as new. On every placement this comes before Initialize.
    virtual void Reset() {}

private:
    Settings::GameplayObjectSettingsID m_GameObjectID;
};

} // namespace Gameplay
