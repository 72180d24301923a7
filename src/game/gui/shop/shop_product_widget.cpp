/*
 * Fills a shop tile from the settings of its product and reports clicks on it as purchase
 * requests. The purchasing service is fetched at initialization, which must come before the start,
 * because filling the tile uses it for the price. Clicks are heard only between a show and the
 * next hide.
 */
#include "game/gui/shop/shop_product_widget.h"

#include "engine/render/textures/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/ui_extensions.h"
#include "framework/core/loading/asset_load_extensions.h"
#include "game/channel_id.h"
#include "game/gui/shop/show_price.h"
#include "game/monetisation/purchasing/purchasing_service.h"

using namespace Demo::Purchasing;
using namespace Engine;
using namespace Framework::Core;
using Quenwick::Game::Utils::AssetLoadExtensions::LoadObject;

namespace Gui::Widgets {

void ShopProductWidget::Fields(FieldList& fields) {
    fields.Add("Product", Product);
    fields.Add("Caption", Caption);
    fields.Add("Icon", Icon);
    fields.Add("Price", Price);
    fields.Add("Button", Button);
}

void ShopProductWidget::Initialize(Ref<IContext> context) {
    m_Purchasing = context->Locator()->Get<PurchasingService>();
}

void ShopProductWidget::OnShow(bool /*isOnTop*/) {
    UIExtensions::AddListener(Button, {this, &ShopProductWidget::OnClick});
}

void ShopProductWidget::OnHide(bool /*stayOnStack*/, bool /*isOnTop*/) {
    // Undoes what the show added; otherwise each further show would add the listener again, and
    // one click could ask for several purchases.
    UIExtensions::RemoveListener(Button, {this, &ShopProductWidget::OnClick});
}

void ShopProductWidget::OnClick() {
    // Only the product's id is sent; the purchase itself is left to whoever listens on the
    // channel.
    Messages::Publish(ChannelId::Shop::PRODUCT_PURCHASE, Product);
}

Task<> ShopProductWidget::Fill() {
    const Ref<ShopProductSettings> settings = Product.GetSettings();
    // The shop can do without a product whose settings are missing.
    if (!settings) {
        Quenwick::Settings::LogLeftOut("The shop", "the product", Product);
        GetGameObject()->SetActive(false);
        co_return;
    }
    Caption->SetText(settings->Name.GetTranslationFormatted());
    ShowPrice(*m_Purchasing, settings->ProductId, *Price, *Button);

    // Only this settings type carries an icon; with others the tile keeps the image it has.
    if (const auto product = settings.As<DemoShopProductSettings>()) {
        // Caption and price are set before this wait, so they do not depend on how long the icon
        // takes to load.
        const Ref<Sprite> sprite = co_await LoadObject<Sprite>(product->ProductIcon);
        if (sprite && Icon)
            Icon->SetSprite(sprite);
    }
}

} // namespace Gui::Widgets
