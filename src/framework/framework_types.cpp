#include "framework/framework_types.h"

#include "framework/core/core_types.h"
#include "framework/core/helpers/helper_types.h"
#include "framework/cryptovalues/crypto_core.h"

namespace Orvalis::Framework {

void RegisterFrameworkTypes() {
    Core::RegisterCoreTypes();
    Core::Helpers::RegisterHelperTypes();
    CryptoValues::Runtime::RegisterCryptoValueTypes();
}

} // namespace Orvalis::Framework
