/*
 * Offers the type registration without pulling in the headers of the registered types.
 */
#pragma once

namespace Orvalis::Framework::Screens {

void RegisterScreenTypes();

} // namespace Orvalis::Framework::Screens
