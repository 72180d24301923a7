/*
 * Declares a screen that takes the settings of a product as its argument and closes itself through
 * its holder. Its references need no more than forward declarations here; the source file includes
 * the full types.
 */
#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"
#include "framework/screens/text_helper.h"

namespace Engine {
class Button;
}

namespace Demo::Purchasing {
struct ShopProductSettings;
}

namespace Gui::Widgets {
class CurrencyWidget;
}

namespace Gui::Screens {

/// Names the product that has just been granted.
class ProductPurchasedScreen final
    : public Framework::Screens::ScreenView<ProductPurchasedScreen, Engine::Ref<Demo::Purchasing::ShopProductSettings>>,
      public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    // Closes by the screen's own ID, so the holder can tell which of its screens is meant.
    void Close() { m_ScreenHolder->Close(ID); }

private:
    Engine::Task<> OnSetupBeforeShow(Engine::Ref<Demo::Purchasing::ShopProductSettings> offer) override;

    Engine::Ref<Engine::Button> m_OkButton;
    Engine::Ref<Framework::Screens::TextHelper> m_Caption;
    Engine::Ref<Widgets::CurrencyWidget> m_CurrencyTemplate;
};

} // namespace Gui::Screens
