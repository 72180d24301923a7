/*
 * Switches virtual cameras on and off as the run changes state. A state maps to a `CameraType`,
 * that to one camera, and `SetActiveCam` leaves just this one enabled among the listed cameras.
 * The combo and skin cameras have switches of their own, which touch no other camera.
 */
#include "game/gameplay/cameras/camera_manager.h"

#include "engine/camera/camera_brain.h"
#include "engine/core/log.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Gameplay {

void CameraManager::Fields(FieldList& fields) {
    fields.Add("m_CameraBrain", m_CameraBrain);
    fields.Add("m_AllCameras", m_AllCameras);
    fields.Add("m_PlayerFollowCamera", m_PlayerFollowCamera);
    fields.Add("m_PlayerFollowComboCamera", m_PlayerFollowComboCamera);
    fields.Add("m_PlayerKickCamera", m_PlayerKickCamera);
    fields.Add("m_FlyguyFollowCamera", m_FlyguyFollowCamera);
    fields.Add("m_PlayerSkinDetailCamera", m_PlayerSkinDetailCamera);
    fields.Add("m_MainMenuCamera", m_MainMenuCamera);
    fields.Add("m_FinalCelebrationCamera", m_FinalCelebrationCamera);
}

// A camera that is missing from `m_AllCameras` is not enabled, while all the listed ones go off,
// so each camera that a state can pick must be in that list.
void CameraManager::SetActiveCam(const Ref<VirtualCamera>& camera) {
    for (const Ref<VirtualCamera>& each : m_AllCameras)
        each->SetEnabled(each == camera);
}

void CameraManager::SetCamera(CameraType type) {
    switch (type) {
    case CameraType::PlayerFollow:
        return SetActiveCam(m_PlayerFollowCamera);
    case CameraType::PlayerKick:
        return SetActiveCam(m_PlayerKickCamera);
    case CameraType::FlyguyFollow:
        return SetActiveCam(m_FlyguyFollowCamera);
    case CameraType::Ready:
        return SetActiveCam(m_MainMenuCamera);
    case CameraType::Celeberation:
        return SetActiveCam(m_FinalCelebrationCamera);
    // The skin camera is switched by `SetPlayerDetailCamera` instead, and the current choice stays
    // enabled beneath it.
    case CameraType::SkinSelection:
        return;
    }
}

void CameraManager::SetPlayerComboCamera(bool enabled) {
    // The camera of the state stays enabled meanwhile, so switching this one off is enough to
    // return to it.
    m_PlayerFollowComboCamera->SetEnabled(enabled);
}

void CameraManager::SetPlayerDetailCamera(bool enabled) {
    m_PlayerSkinDetailCamera->SetEnabled(enabled);
}

void CameraManager::OnGameplayStateChanged(GameplayState state) {
    LogInfo(EnumName(state));
    switch (state) {
    case GameplayState::Initialization:
    case GameplayState::LevelSetup:
    case GameplayState::Ready:
        return SetCamera(CameraType::Ready);
    case GameplayState::Dead:
    case GameplayState::KickingAttraction:
        return SetCamera(CameraType::PlayerKick);
    case GameplayState::Running:
        return SetCamera(CameraType::PlayerFollow);
    case GameplayState::KickFlying:
        return SetCamera(CameraType::FlyguyFollow);
    case GameplayState::KickedGuyLanded:
        return SetCamera(CameraType::Celeberation);
    // These keep the camera of the state before: a `KickingAnimation` that follows
    // `KickingAttraction` still shows the kick camera. They are listed instead of left to a
    // default, so that a compiler can warn when a new state is not handled.
    case GameplayState::BonusStage:
    case GameplayState::KickingAnimation:
        return;
    }
}

} // namespace Gameplay
