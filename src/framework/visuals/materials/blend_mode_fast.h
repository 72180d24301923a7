#pragma once

#include "framework/visuals/namespaces.h"

namespace Engine {
class Material;
}

namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers::BlendModeFast {

/// The modes that the graphics card blends by itself.
enum class BlendMode { NoAlpha, Alpha, Additive, Multiply, Overlay };

/// The layer blend modes. Each draw with one of them costs a copy of the picture.
enum class _BlendMode {
    Darken,
    Multiply,
    ColorBurn,
    LinearBurn,
    DarkerColor,
    Lighten,
    Screen,
    ColorDodge,
    LinearDodge,
    LighterColor,
    Overlay,
    SoftLight,
    HardLight,
    VividLight,
    LinearLight,
    PinLight,
    HardMix,
    Difference,
    Exclusion,
    Subtract,
    Divide,
    Hue,
    Saturation,
    Color,
    Luminosity,
};

/// Writes the mode's blend factors to "MySrcMode" and "MyDstMode". `Overlay` has none, and logs an error.
void SetBlendMode(Engine::Material& material, BlendMode mode);

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers::BlendModeFast

namespace Orvalis::Framework::Visuals {
namespace BlendModeFast = MaterialCore::MaterialWrappers::BlendModeFast;
}
