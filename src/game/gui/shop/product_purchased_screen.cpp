/*
 * Fills the caption from the purchased product before the screen shows, and lets the OK button
 * close it.
 */
#include "game/gui/shop/product_purchased_screen.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/gui/widgets/currency_widget.h"
#include "game/monetisation/purchasing/shop_product_settings.h"

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Screens {

void ProductPurchasedScreen::Fields(FieldList& fields) {
    ScreenView::Fields(fields);
    fields.Add("m_OkButton", m_OkButton);
    fields.Add("m_Caption", m_Caption);
    fields.Add("m_CurrencyTemplate", m_CurrencyTemplate);
}

void ProductPurchasedScreen::Initialize(Ref<IContext>) {
    // The button goes through the same public method that other code can call to close the screen.
    UIExtensions::AddListener(m_OkButton, {this, &ProductPurchasedScreen::Close});
}

Task<> ProductPurchasedScreen::OnSetupBeforeShow(Ref<Demo::Purchasing::ShopProductSettings> offer) {
    // The offer is read without a check, so the caller must pass one that is set. The name is
    // translated anew for each show.
    m_Caption->SetText(offer->Name.GetTranslationFormatted());
    return {};
}

} // namespace Gui::Screens
