/*
 * Declares the one call that registers the tutorial types.
 */
#pragma once

namespace Orvalis::Framework::Tutorials {

void RegisterTutorialTypes();

}
