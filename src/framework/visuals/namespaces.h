#pragma once

#include "framework/core/namespaces.h"

namespace Orvalis::Framework::Visuals {

namespace DynamicMaterial::Material::Core {}
namespace MaterialCore = DynamicMaterial::Material::Core;

} // namespace Orvalis::Framework::Visuals
