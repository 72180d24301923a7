/*
 * Shows the rate-us dialog, waits until it is closed, and stores the outcome in the player's data.
 * The counts written here are the ones that the rate-us conditions read before the next showing.
 */
#include "game/shell/commands/show_rate_us_command.h"

#include "engine/core/type_name.h"
#include "engine/platform/device.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/modules/session_data.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/gui/dialogs/rate_us_screen.h"

#include <fmt/format.h>

using namespace Engine;
using Orvalis::Game::Gui::RateUsScreen;
using Quenwick::Settings::SettingsManager;

namespace Orvalis::Game::Commands {

namespace {
// Inclusive: four stars open the store, while three are counted as a rating and go no further.
constexpr int kFewestStarsForStore = 4;
}

std::string ShowRateUsCommand::ToString() const {
    return fmt::format("{} - {}", Command::ToString(), TypeName<RateUsScreen>());
}

void ShowRateUsCommand::OnSetContexts(const Ref<Framework::Core::ILocator>& locator) {
    m_ScreenHolder = locator->Get<Framework::Screens::Core::IScreenHolder>();
    m_User = locator->Get<Quenwick::User::User>();
}

Task<> ShowRateUsCommand::AskForRating() {
    if (!m_ScreenHolder)
        co_return;

    const Ref<RateUsScreen> screen = co_await m_ScreenHolder->Show(RateUsScreen::ID, /*addOnTop=*/true).WaitForHide();
    // Recorded for either outcome, which is what limits the dialog to one showing a session.
    m_User->Data()->SessionData->AddScreenShow(typeid(RateUsScreen));

    const bool rated = screen->LastCloseState == RateUsScreen::CloseState::RateUsClicked;
    const auto data = m_User->Data()->CommonData;
    // One closing raises just one of the two counters, so a rating never uses up a dismissal.
    if (rated)
        ++data->RateUsDialogRated;
    else
        ++data->RateUsDialogShowCount;
    data->MarkAsDirty();
    m_User->SaveOrLog();

    // The answer is saved before the store opens, since opening a link can send the game to the
    // background.
    if (rated && screen->Stars() >= kFewestStarsForStore)
        Device::OpenUrl(SettingsManager::GeneralSettings()->StoreUrl());
}

} // namespace Orvalis::Game::Commands
