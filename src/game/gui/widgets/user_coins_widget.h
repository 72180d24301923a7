/*
 * Declares a widget whose number has two sources: RefreshCoins reads the user's balance, at every
 * show and on currency messages, while SetAmount writes whatever number it is given.
 */
#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"
#include "framework/screens/text_helper.h"
#include "game/data/user/user.h"

#include <cstdint>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Gui::Widgets {

/// Shows the player's gold and follows every change of it.
class UserCoinsWidget final : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    void RefreshCoins();
    // A number set here lasts until the next RefreshCoins, which overwrites it with the balance.
    void SetAmount(std::int64_t amount) { m_Amount->SetNumber(amount); }
    void SetIcon(const Engine::Ref<Engine::Sprite>& icon);

protected:
    void OnShow(bool /*isOnTop*/) override { RefreshCoins(); }

private:
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Framework::Screens::TextHelper> m_Amount;

    // Set by Initialize, not by Fields as the two references above are.
    Engine::Ref<Quenwick::User::User> m_User;
};

} // namespace Gui::Widgets
