#pragma once

#include "framework/screens/text_helper.h"

#include <string>

namespace Engine {
class Button;
}
namespace Demo::Purchasing {
class PurchasingService;
}

namespace Gui::Widgets {

/// Writes the store's price of the product, or a dash if it has none, in which case the button is disabled.
void ShowPrice(const Demo::Purchasing::PurchasingService& purchasing, const std::string& productId,
               Framework::Screens::TextHelper& price, Engine::Button& button);

} // namespace Gui::Widgets
