/*
 * Turns a blend mode into a source and a destination factor and stores both on the material as
 * integers.
 */
#include "framework/visuals/materials/blend_mode_fast.h"

#include "engine/core/log.h"
#include "engine/render/materials/material.h"

using namespace Engine;

namespace Orvalis::Framework::Visuals {

void BlendModeFast::SetBlendMode(Engine::Material& material, BlendMode mode) {
    const auto setFactors = [&material](BlendFactor source, BlendFactor destination) {
        material.SetInt("MySrcMode", static_cast<int>(source));
        material.SetInt("MyDstMode", static_cast<int>(destination));
    };
    switch (mode) {
    case BlendMode::NoAlpha:
        return setFactors(BlendFactor::SrcColor, BlendFactor::Zero);
    case BlendMode::Alpha:
        return setFactors(BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha);
    case BlendMode::Additive:
        // The picture behind keeps its full weight: a source of 0.4 at alpha 0.5 adds 0.2 to it.
        return setFactors(BlendFactor::SrcAlpha, BlendFactor::One);
    case BlendMode::Multiply:
        // The result is the product alone, so 0.5 over 0.4 gives 0.2.
        return setFactors(BlendFactor::DstColor, BlendFactor::Zero);
    default:
        // The material keeps the factors it had.
        LogError("BLEND MODE NIEJE DEFINOVANY");
    }
}

} // namespace Orvalis::Framework::Visuals
