#pragma once

namespace Orvalis::Framework {

/// Makes every component and asset class of the framework known to the asset reader.
void RegisterFrameworkTypes();

} // namespace Orvalis::Framework
