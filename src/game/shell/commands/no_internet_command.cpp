/*
 * Fetches the screen holder and the time service, then loops over the dialog for as long as the
 * time service reports no internet.
 */
#include "game/shell/commands/no_internet_command.h"

#include "game/gui/dialogs/no_internet_screen.h"

using namespace Engine;

namespace Orvalis::Game::Commands {

void NoInternetCommand::OnSetContexts(const Ref<Framework::Core::ILocator>& locator) {
    m_ScreenHolder = locator->Get<Framework::Screens::Core::IScreenHolder>();
    m_ServerTimeService = locator->Get<Service::ServerTimeService>();
}

Task<> NoInternetCommand::ShowWhileOffline() {
    // Tested before each show, so nothing appears if the internet returned before the command ran.
    while (!m_ServerTimeService->IsInternetReady())
        co_await m_ScreenHolder->Show(::Gui::Screens::NoInternetScreen::ID, /*addOnTop=*/true).WaitForHide();
}

} // namespace Orvalis::Game::Commands
