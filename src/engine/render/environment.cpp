/*
 * Holds the colours and distances of sky, fog and light and turns them into shader uniforms.
 * Enabled environments stand in a global list. Current copies the atmosphere that applies from
 * there, and Publish writes one into a set of shader properties.
 */
#include "engine/render/environment.h"

#include "engine/core/globals.h"
#include "engine/core/live_list.h"
#include "engine/render/materials/shader_properties.h"
#include "engine/serialization/codecs.h"

#include <cmath>

namespace Engine {

void Atmosphere::Fields(FieldList& fields) {
    fields.Add("sky", Sky);
    fields.Add("horizon", Horizon);
    fields.Add("skyHeight", SkyHeight);
    fields.Add("fogStart", FogStart);
    fields.Add("fogEnd", FogEnd);
    fields.Add("toSun", ToSun);
    fields.Add("sun", Sun);
    fields.Add("ambientAbove", AmbientAbove);
    fields.Add("ambientBelow", AmbientBelow);
    fields.Add("rim", Rim);
}

void Atmosphere::Publish(ShaderProperties& properties) const {
    constexpr float kLeast = 0.001f;
    // The lower bound keeps the division finite when the fog ends at or before its start.
    const float fogDepth = std::max(FogEnd - FogStart, kLeast);
    properties.SetColor("_SkyColor", Sky);
    properties.SetColor("_HorizonColor", Horizon);
    properties.SetFloat("_SkySlope", 1 / std::max(std::sin(glm::radians(SkyHeight)), kLeast));
    // A distance d gives d * x + y. With the defaults x is 1/85 and y is -45/85, so the ramp is 0
    // at 45 and 1 at 130.
    properties.SetVector("_FogRamp", Vector4(1, -FogStart, 0, 0) / fogDepth);
    properties.SetVector("_ToSun", {Normalized(ToSun), 0});
    properties.SetColor("_SunColor", Sun);
    properties.SetColor("_AmbientAbove", AmbientAbove);
    properties.SetColor("_AmbientBelow", AmbientBelow);
    properties.SetColor("_RimColor", Rim);
}

Atmosphere Environment::Current() {
    // Each environment in the list overwrites the one before, and an empty list leaves these
    // defaults.
    Atmosphere current;
    Global<LiveList<Environment>>().ForEach(
        [&](const Environment& environment) { current = environment.m_Atmosphere; });
    return current;
}

void Environment::Fields(FieldList& fields) {
    m_Atmosphere.Fields(fields);
}

void Environment::OnEnable() {
    Global<LiveList<Environment>>().Add(this);
}

void Environment::OnDisable() {
    Global<LiveList<Environment>>().Remove(this);
}

} // namespace Engine
