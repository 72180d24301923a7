#pragma once

#include "engine/scene/component.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/core/namespaces.h"

namespace Gameplay {

class GameplayDirector;
class LevelDirector;
class PlayerController;

/// Turns a drag, or else the steering keys, into the player's sideways speed.
class InputDriver final : public Engine::Component,
                          public Framework::Core::IInitializable<>,
                          public Framework::Core::IUpdateable {
public:
    void Fields(Engine::FieldList& fields) override;
    /// Steering that moves nothing, or that flings the player from edge to edge, is refused.
    void OnAfterDeserialize() override;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    void OnUpdate() override;

    /// Whether the player steered in this frame.
    bool IsInput() const { return m_IsInput; }
    /// The road half-widths that a drag over half the screen moves the player.
    float InputSensitivity() const { return m_InputSensitivity; }

private:
    void SteerByPointer();
    void SteerByKeys();

    float m_KeySideSpeed = 14;
    float m_KeySideSpeedLerpPower = 10;
    float m_InputSensitivity = 10;
    /// From the distance to the wanted place to the sideways speed.
    float m_PlayerSideSpeedPower = 10;

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<GameplayDirector> m_GameplayDirector;
    Engine::Ref<LevelDirector> m_LevelDirector;

    /// The pointer's last x, in half screen widths.
    float m_CurrentMouseDeltaX = 0;
    /// Where the player should be: -1 at the road's left edge, 1 at its right.
    float m_WantedPlayerDeltaX = 0;
    float m_CurrentKeySideSpeed = 0;
    bool m_IsDragging = false;
    bool m_IsInput = false;
};

} // namespace Gameplay
