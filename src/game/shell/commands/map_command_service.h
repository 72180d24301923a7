#pragma once

#include "game/shell/commands/popup_command_service.h"

namespace Orvalis::Game::Service {

/// Shows the no-internet dialog over the map as soon as the internet is lost.
class MapCommandService final : public PopupCommandService {
public:
    void OnScreenChanged(ScreenType fromScreen, ScreenType toScreen);

private:
    Framework::Commands::CommandList CreateBasicScreenCommands() const override;
    void Subscribe() override;
    void Unsubscribe() override;

    void OnNoInternet() { ProcessCommands(Commands::CommandCategories::NoInternetPopup); }
};

} // namespace Orvalis::Game::Service
