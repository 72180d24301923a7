/*
 * Tries the no-internet command on two occasions, when the main menu comes on top and when a
 * message reports the loss.
 */
#include "game/shell/commands/map_command_service.h"

#include "game/channel_id.h"

using Framework::Core::Messages;
using Orvalis::Game::Commands::CommandCategories;

namespace Orvalis::Game::Service {

void MapCommandService::OnScreenChanged(ScreenType /*fromScreen*/, ScreenType toScreen) {
    if (IsMainMenu(toScreen))
        ProcessCommands(CommandCategories::EnterToMainScreen);
}

Framework::Commands::CommandList MapCommandService::CreateBasicScreenCommands() const {
    // One command serves both categories: the message covers a loss during play, the menu one that
    // came earlier. Its condition holds it back while the internet is ready.
    return {CreateNoInternetCommand({CommandCategories::NoInternetPopup, CommandCategories::EnterToMainScreen})};
}

void MapCommandService::Subscribe() {
    Messages::Subscribe(ChannelId::NO_INTERNET_AVAILABLE, {this, &MapCommandService::OnNoInternet});
}

void MapCommandService::Unsubscribe() {
    Messages::Unsubscribe(ChannelId::NO_INTERNET_AVAILABLE, {this, &MapCommandService::OnNoInternet});
}

} // namespace Orvalis::Game::Service
