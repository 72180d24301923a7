/*
 * Finds the module that grants a product by asking each registered one in turn.
 */
#include "game/monetisation/purchasing/product_purchasing_module.h"

#include "engine/core/type_name.h"

#include <fmt/format.h>

#include <stdexcept>

using namespace Engine;
using namespace Framework::Core;

namespace Demo::Purchasing {

void ProductPurchasingModuleFactory::Initialize(Ref<IContext> context) {
    m_Modules = context->Locator()->GetAll<IProductPurchasingModule>();
}

Ref<IProductPurchasingModule>
ProductPurchasingModuleFactory::GetModule(const Ref<ShopProductSettings>& settings) const {
    // If several modules accept the product, the one earliest in m_Modules wins.
    for (const auto& module : m_Modules) {
        if (module->CanProcess(settings))
            return module;
    }
    // typeid is given the object, not the Ref, so the message names the product's own class.
    const ShopProductSettings& product = *settings;
    throw std::logic_error(
        fmt::format("No purchasing module defined for {}, please define purchasing module", TypeName(typeid(product))));
}

} // namespace Demo::Purchasing
