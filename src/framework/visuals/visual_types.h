/*
 * Declares the one function that registers the visual framework's types.
 */
#pragma once

namespace Orvalis::Framework::Visuals {

void RegisterVisualTypes();

} // namespace Orvalis::Framework::Visuals
