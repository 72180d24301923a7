#pragma once

namespace Orvalis::Framework {}

/// The short way to the framework's modules from the game's other namespaces.
namespace Framework = Orvalis::Framework;
