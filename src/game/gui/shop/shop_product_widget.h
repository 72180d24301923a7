/*
 * Declares a shop tile that is tied to one product by id, fills itself once at its start and
 * listens to its button while shown.
 */
#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"
#include "framework/screens/text_helper.h"
#include "game/monetisation/purchasing/shop_product_settings.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Demo::Purchasing {
class PurchasingService;
}

namespace Gui::Widgets {

/// The tile of one product. Its button asks for a purchase, and is disabled if the store names no price.
class ShopProductWidget final : public Framework::Screens::ScreenWidget,
                                public Framework::Core::IInitializable<>,
                                public Framework::Core::IStarteable {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    // The start cannot wait for a task, so the filling is left to run on by itself.
    void OnStart() override { Fill().Forget(); }

    // Must be set before the start, as it selects the settings and is also what a click publishes.
    Demo::Purchasing::ShopProductSettingsId Product;
    Engine::Ref<Framework::Screens::TextHelper> Caption;
    // May be left empty, unlike the other references: the filling checks this one alone before
    // using it.
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Framework::Screens::TextHelper> Price;
    Engine::Ref<Engine::Button> Button;

private:
    void OnShow(bool isOnTop) override;
    void OnHide(bool stayOnStack, bool isOnTop) override;
    void OnClick();
    Engine::Task<> Fill();

    Engine::Ref<Demo::Purchasing::PurchasingService> m_Purchasing;
};

} // namespace Gui::Widgets
