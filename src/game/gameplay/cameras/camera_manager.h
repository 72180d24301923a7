#pragma once

#include "game/gameplay/run/gameplay_state_listener.h"

#include <vector>

namespace Engine {
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Gameplay {

/// Picks the virtual camera for each state of the run. The combo and skin cameras are laid over that choice.
class CameraManager final : public GameplayStateListener {
public:
    enum class CameraType { PlayerFollow, PlayerKick, FlyguyFollow, SkinSelection, Ready, Celeberation };

    void Fields(Engine::FieldList& fields) override;

    const Engine::Ref<Engine::CameraBrain>& CameraBrain() const { return m_CameraBrain; }
    const Engine::Ref<Engine::VirtualCamera>& FlyguyFollowCamera() const { return m_FlyguyFollowCamera; }
    const Engine::Ref<Engine::VirtualCamera>& PlayerSkinDetailCamera() const { return m_PlayerSkinDetailCamera; }
    const Engine::Ref<Engine::VirtualCamera>& FinalCelebrationCamera() const { return m_FinalCelebrationCamera; }

    /// Enables that one of `m_AllCameras`, and disables the others.
    void SetActiveCam(const Engine::Ref<Engine::VirtualCamera>& camera);
    /// `SkinSelection` changes nothing.
    void SetCamera(CameraType type);
    void SetPlayerComboCamera(bool enabled);
    void SetPlayerDetailCamera(bool enabled);

private:
    void OnGameplayStateChanged(GameplayState state) override;

    Engine::Ref<Engine::CameraBrain> m_CameraBrain;
    std::vector<Engine::Ref<Engine::VirtualCamera>> m_AllCameras;
    Engine::Ref<Engine::VirtualCamera> m_PlayerFollowCamera;
    Engine::Ref<Engine::VirtualCamera> m_PlayerFollowComboCamera;
    Engine::Ref<Engine::VirtualCamera> m_PlayerKickCamera;
    Engine::Ref<Engine::VirtualCamera> m_FlyguyFollowCamera;
    Engine::Ref<Engine::VirtualCamera> m_PlayerSkinDetailCamera;
    Engine::Ref<Engine::VirtualCamera> m_MainMenuCamera;
    Engine::Ref<Engine::VirtualCamera> m_FinalCelebrationCamera;
};

} // namespace Gameplay
