#pragma once

#include "game/shell/commands/popup_command_service.h"

namespace Demo::Purchasing {
class ShopProductSettingsId;
}

namespace Orvalis::Game::Service {

/// Runs the popups when the main menu comes on top, and a purchase whenever the player asks for one.
class MainSceneCommandService final : public PopupCommandService {
public:
    void OnScreenChanged(ScreenType fromScreen, ScreenType toScreen);

private:
    Framework::Commands::CommandList CreateBasicScreenCommands() const override;
    void Subscribe() override;
    void Unsubscribe() override;

    void OnProductPurchase(const Demo::Purchasing::ShopProductSettingsId& product);
};

} // namespace Orvalis::Game::Service
