/*
 * Looks the product up once and derives both the price text and the button's state from that one
 * answer, so the two cannot disagree.
 */
#include "game/gui/shop/show_price.h"

#include "engine/ui/controls/button.h"
#include "game/monetisation/purchasing/purchasing_service.h"

using namespace Demo::Purchasing;
using namespace Engine;

namespace Gui::Widgets {

void ShowPrice(const PurchasingService& purchasing, const std::string& productId, Framework::Screens::TextHelper& price,
               Button& button) {
    const auto info = purchasing.GetProductInfo(productId);
    price.SetText(info ? info->PriceText : "-");
    button.SetInteractable(info.has_value());
}

} // namespace Gui::Widgets
