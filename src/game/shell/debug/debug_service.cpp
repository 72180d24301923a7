/*
 * Keeps named groups of debug actions and runs the menu that offers them. `Initialize` fetches the
 * services, reads tester mode and registers the game's own keys, whether or not the mode is on;
 * `GetGroups` hides them while it is off. Each update looks for the two-finger gesture, which
 * loads the menu the first time and shows the same one again later. Most account actions change
 * the player's data and then save it.
 */
#include "game/shell/debug/debug_service.h"

#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "framework/core/extensions/rect_transform_extensions.h"
#include "framework/core/loading/asset_load_extensions.h"
#include "framework/core/time/time_scaler.h"
#include "game/channel_id.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/modules/user_update_tier.h"
#include "game/data/settings/player_character_settings.h"
#include "game/data/settings/screen_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/gui/dialogs/no_internet_screen.h"
#include "game/shell/debug/insta_codes_screen_view.h"
#include "game/shell/debug/server_time_service_debug.h"
#include "game/shell/debug/service_key_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Framework::Core::Extensions;
using Quenwick::Game::Utils::AssetLoadExtensions::LoadGameObjectWithComponent;
using Quenwick::Settings::SettingsManager;
using Quenwick::User::DataModules::UserUpdateTier;

namespace Orvalis::Game::Service {
namespace {

/// How near to its corner each finger must be, in shares of the main camera's view.
constexpr float kCornerReach = 0.25f;

// Measured in viewport shares, not pixels. A touch at (0.1, 0.9) is about 0.14 from the corner (0,
// 1) and counts; one at (0.2, 0.8) is about 0.28 away and does not.
bool IsNearCorner(const Camera& camera, const Touch& touch, Vector2 corner) {
    return glm::distance(camera.ScreenToViewportPoint(touch.Position), corner) < kCornerReach;
}

/// Without a main camera there are no corners to hold.
bool AreTopCornersHeld() {
    const std::span<const Touch> touches = Input::Touches();
    const Ref<Camera> camera = Camera::Main();
    // Exactly two touches are needed; the check also keeps an empty list from reaching `minmax`,
    // which requires at least one element.
    if (touches.size() != 2 || !camera)
        return false;
    // Touches come in no assumed order, so the fingers are told apart by their x position.
    const auto [left, right] = std::ranges::minmax(touches, {}, [](const Touch& touch) { return touch.Position.x; });
    return IsNearCorner(*camera, left, {0, 1}) && IsNearCorner(*camera, right, {1, 1});
}

} // namespace

void DebugService::Initialize(Ref<IContext> context) {
    m_Context = context;
    m_User = context->Locator()->Get<Quenwick::User::User>();
    m_GameplayDirector = context->Locator()->Get<Gameplay::GameplayDirector>();
    m_ScreenHolder = context->Locator()->Get<Framework::Screens::Core::IScreenHolder>();

    // Read once for the present state; the subscription then rereads it whenever the message
    // comes.
    ReadTesterMode();
    Messages::Subscribe(ChannelId::KEY_SERVICE_ENABLE, {this, &DebugService::ReadTesterMode});

    RegisterGameKeys();
    m_ServerTimeDebug = std::make_shared<ServerTimeServiceDebug>(context, this);
    m_ServerTimeDebug->InitTimeWarp();
    m_ServerTimeDebug->RegisterDebugKeys();
}

void DebugService::DeInitialize() {
    Messages::Unsubscribe(ChannelId::KEY_SERVICE_ENABLE, {this, &DebugService::ReadTesterMode});
    // The load is cancelled before the menu is destroyed, because a load that went on would create
    // a new menu after this clean-up.
    m_Loading.Cancel();
    if (m_InstaCodesScreen)
        Destroy(m_InstaCodesScreen->GetGameObject());
    m_InstaCodesScreen = nullptr;
}

void DebugService::OnUpdate() {
    if (!m_KeysEnabled)
        return;
    m_ServerTimeDebug->OnUpdate();
    // The gesture is seen on every frame while the fingers stay down. Without the check for an
    // open menu, the next frame would close it again.
    if (AreTopCornersHeld() && !IsMenuShown())
        ToggleDebug();
}

void DebugService::ReadTesterMode() {
    m_KeysEnabled = ServiceKeyView::TesterOn();
}

void DebugService::RegisterGenericKey(const std::string& group, std::string name, Action callback) {
    Register(group, std::make_shared<GenericKeyAction<>>(std::move(name), std::move(callback)));
}

void DebugService::Register(const std::string& group, std::shared_ptr<KeyAction> action) {
    const auto found = std::ranges::find(m_Groups, group, &KeyGroup::Name);
    // The reference stays valid because only the group's own action list grows after this. New
    // groups go to the end, so they keep the order in which they were first used.
    KeyGroup& home = found != m_Groups.end() ? *found : m_Groups.emplace_back(KeyGroup{group, {}});
    home.Actions.push_back(std::move(action));
}

void DebugService::RemoveGroup(const std::string& group) {
    // An unknown name changes nothing. A later `Register` with a removed name starts a new group
    // at the end.
    std::erase_if(m_Groups, [&](const KeyGroup& each) { return each.Name == group; });
}

std::vector<KeyGroup> DebugService::GetGroups() const {
    return m_KeysEnabled ? m_Groups : std::vector<KeyGroup>();
}

void DebugService::LogOnScreen(const std::string& text) {
    // Before the menu has been loaded the text is dropped, not kept for later.
    if (m_InstaCodesScreen)
        m_InstaCodesScreen->LogMessage(text);
}

bool DebugService::IsMenuShown() const {
    return m_InstaCodesScreen && m_InstaCodesScreen->GetGameObject()->IsActiveSelf();
}

// An open menu closes, a hidden one is shown again, and a missing one is loaded. While a load is
// running a further call does nothing, so only one menu is created.
void DebugService::ToggleDebug() {
    if (IsMenuShown()) {
        m_InstaCodesScreen->Close();
    } else if (m_InstaCodesScreen) {
        m_InstaCodesScreen->Show();
    } else if (m_Loading.IsDone()) {
        // The task is kept in a member so that later calls can see whether it is done and
        // `DeInitialize` can cancel it.
        m_Loading = LoadScreen();
        m_Loading.Forget();
    }
}

Task<> DebugService::LoadScreen() {
    const auto menu =
        co_await LoadGameObjectWithComponent<InstaCodesScreenView>(SettingsManager::ScreenSettings()->DebugScreen);
    // Once the asset has arrived there is no further wait, so the menu is created, stretched,
    // bound to this service and shown in one go.
    m_InstaCodesScreen = Instantiate(menu, m_ScreenHolder->GetScreenRoot());
    RectTransformExtensions::SetAnchor(m_InstaCodesScreen->GetGameObject()->GetRectTransform(),
                                       AnchorPresets::StretchAll);
    m_InstaCodesScreen->Init(this);
    m_InstaCodesScreen->Show();
}

void DebugService::RegisterGameKeys() {
    RegisterGenericKey("Account", "CLEAR ME", {this, &DebugService::ClearAllData});
    RegisterGenericKey("Account", "Lock Skins", {this, &DebugService::LockSkins});
    RegisterGenericKey("Account", "Unlock Skins", {this, &DebugService::UnlockSkins});
    // The label and the callback share the amount, so 10'000 gives a button named "+10000 Gold"
    // that adds that much.
    for (const int amount : {10'000, 100'000})
        RegisterGenericKey("Account", fmt::format("+{} Gold", amount), {this, &DebugService::AddGold}, amount);

    const auto common = m_User->Data()->CommonData;
    // The tier object is fetched now and bound to the button, so pressing it resets this same
    // object through the shared `ResetTier`.
    RegisterGenericKey("Updates", "Reset Kick Force", {this, &DebugService::ResetTier}, common->KickForceTier());
    RegisterGenericKey("Updates", "Reset Multiplier", {this, &DebugService::ResetTier}, common->MaxMultiplierTier());
    RegisterGenericKey("Updates", "Reset Run Speed", {this, &DebugService::ResetTier}, common->RunSpeedTier());

    RegisterGenericKey("Screens", "Revive On", {this, &DebugService::SetRevive}, true);
    RegisterGenericKey("Screens", "Revive Off", {this, &DebugService::SetRevive}, false);
    RegisterGenericKey("Screens", "Internet popup", {this, &DebugService::ShowInternetPopup});

    RegisterGenericKey("Time", "Scale 1x", &TimeScaler::SetTimeScaleDebug, 1.0f);
    RegisterGenericKey("Time", "Scale 10x", &TimeScaler::SetTimeScaleDebug, 10.0f);

    for (const int rate : {120, 60, 30, 15, -1})
        RegisterGenericKey("Global", fmt::format("FPS {}", rate), {this, &DebugService::SetFps}, rate);
}

void DebugService::ClearAllData() {
    m_User->ClearAllData();
    // Quitting keeps the session from going on with objects taken from the old data, such as the
    // tiers bound to the reset buttons.
    Application::Quit();
}

void DebugService::LockSkins() {
    m_User->Data()->CommonData->DebugLockSkinsExceptCurrent();
    m_User->Save();
}

void DebugService::UnlockSkins() {
    for (const Guid& key : SettingsManager::PlayerCharacterSettings()->GetChildKeys())
        m_User->Data()->CommonData->AddUnlockedCharacters({::Settings::PlayerCharacterSettingsID(key)});
    // One save after the loop covers all the skins added.
    m_User->Save();
}

void DebugService::AddGold(int amount) {
    m_User->Data()->CommonData->AddCoins(amount);
    m_User->Save();
}

void DebugService::ResetTier(Ref<UserUpdateTier> track) {
    track->DebugSetTier(0);
    m_User->Save();
}

void DebugService::SetRevive(bool possible) {
    // Without a director in the scene the button does nothing.
    if (m_GameplayDirector)
        m_GameplayDirector->SetContinuePossible(possible);
}

void DebugService::ShowInternetPopup() {
    // The dialog is not awaited, so the debug menu closes at once and not after the player
    // dismisses the dialog.
    m_ScreenHolder->Show(::Gui::Screens::NoInternetScreen::ID, /*addOnTop=*/true);
    if (m_InstaCodesScreen)
        m_InstaCodesScreen->Close();
}

void DebugService::SetFps(int rate) {
    // With vertical sync on, the display's refresh could set the pace instead of the target rate.
    // Nothing in this class turns it on again.
    Display::SetVSyncCount(0);
    Time::SetTargetFrameRate(rate);
    LogOnScreen(fmt::format("SetFPS {}", rate));
}

} // namespace Orvalis::Game::Service
