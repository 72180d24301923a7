/*
 * Steers the player sideways in the Running and BonusStage states. A held pointer wins over the
 * keys: its moves shift a wanted place on the road, and the speed follows from the distance still
 * to go. Without it, the keys ease a speed up or down. Both ways end in the player's SideSpeed.
 */
#include "game/gameplay/player/input_driver.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/serialization/bounds.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gameplay/run/gameplay_director.h"

#include <algorithm>

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {
namespace {
/// Far on both sides of the shipped gains, which lie between 1.9 and 14.
constexpr float kLeastGain = 0.1f;
constexpr float kMostGain = 1000;
} // namespace

void InputDriver::Fields(FieldList& fields) {
    fields.Add("m_KeySideSpeed", m_KeySideSpeed);
    fields.Add("m_KeySideSpeedLerpPower", m_KeySideSpeedLerpPower);
    fields.Add("m_InputSensitivity", m_InputSensitivity);
    fields.Add("m_PlayerSideSpeedPower", m_PlayerSideSpeedPower);
}

void InputDriver::OnAfterDeserialize() {
    RequireWithin("m_KeySideSpeed", m_KeySideSpeed, kLeastGain, kMostGain);
    RequireWithin("m_KeySideSpeedLerpPower", m_KeySideSpeedLerpPower, kLeastGain, kMostGain);
    RequireWithin("m_InputSensitivity", m_InputSensitivity, kLeastGain, kMostGain);
    RequireWithin("m_PlayerSideSpeedPower", m_PlayerSideSpeedPower, kLeastGain, kMostGain);
}

void InputDriver::Initialize(Ref<IContext> context) {
    const Ref<ILocator> locator = context->Locator();
    m_Player = locator->Get<PlayerController>();
    m_GameplayDirector = locator->Get<GameplayDirector>();
    m_LevelDirector = locator->Get<LevelDirector>();
}

void InputDriver::OnUpdate() {
    const GameplayState state = m_GameplayDirector->GetGameplayState();
    const bool canSteer = state == GameplayState::Running || state == GameplayState::BonusStage;
    const bool isDragging = canSteer && Input::PointerHeld();
    if (isDragging)
        SteerByPointer();
    if (canSteer && !isDragging)
        SteerByKeys();
    else
        m_CurrentKeySideSpeed = 0; // or the keys would take up their old speed when they are next read
    // Stored only after steering, because SteerByPointer needs the last frame's value to recognise
    // the first frame of a drag.
    m_IsDragging = isDragging;
}

void InputDriver::SteerByPointer() {
    const float halfRoad = m_LevelDirector->GetLevelDimensions().RoadPlayerHalfWidth();
    const int halfScreen = Display::Width() / 2;
    const float pointer = Input::PointerPosition().x / static_cast<float>(halfScreen);
    const float player = m_Player->GetPosition().x / halfRoad;

    // A drag starts from where the player is, also if the press came before the run went on.
    if (!m_IsDragging) {
        m_CurrentMouseDeltaX = pointer;
        m_WantedPlayerDeltaX = player;
    }
    const float drag = (pointer - m_CurrentMouseDeltaX) * m_InputSensitivity;
    // Clamped in every frame, so a drag beyond the road's edge is not stored up and the way back
    // starts at once. With a sensitivity of 10, moving the pointer by 0.05 shifts the wanted place
    // by 0.5.
    m_WantedPlayerDeltaX = std::clamp(m_WantedPlayerDeltaX + drag, -1.0f, 1.0f);
    m_CurrentMouseDeltaX = pointer;

    m_Player->SideSpeed = (m_WantedPlayerDeltaX - player) * halfRoad * m_PlayerSideSpeedPower;
    m_IsInput = true;
}

void InputDriver::SteerByKeys() {
    const bool left = Input::KeyHeld(Key::A) || Input::KeyHeld(Key::LeftArrow);
    const bool right = Input::KeyHeld(Key::D) || Input::KeyHeld(Key::RightArrow);
    // Right wins if both directions are held.
    const float direction = right ? 1 : left ? -1 : 0;

    // Closes a share of the gap per frame. With the default gains and a frame of 0.02 s that is a
    // fifth, so from rest the speed becomes 2.8, then 5.04, on its way to 14.
    m_CurrentKeySideSpeed =
        Lerp(m_CurrentKeySideSpeed, direction * m_KeySideSpeed, m_KeySideSpeedLerpPower * Time::Delta());
    m_Player->SideSpeed = m_CurrentKeySideSpeed;
    m_IsInput = left || right;
}

} // namespace Gameplay
