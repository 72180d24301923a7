// Soft wrapped sunlight over a two-colour ambient, a rim, a highlight, and fog into the sky.

#include "Include/Atmosphere"

// The factor on a colour that is the same from wherever it is seen.
vec3 Daylight(vec3 albedo, vec3 normal) {
    float sunlight = clamp(dot(normal, _ToSun) * 0.8 + 0.25, 0.0, 1.0);
    vec3 light = mix(_AmbientBelow, _AmbientAbove, normal.y * 0.5 + 0.5) + _SunColor * sunlight;
    // Shade deepens a colour instead of greying it.
    return light * mix(albedo * 0.3 + 0.7, vec3(1.0), min(sunlight * 1.2, 1.0));
}

// `offset` leads from the camera to the point; `normal` is of unit length.
vec4 Light(vec4 albedo, vec3 offset, vec3 normal, float gloss, float emissive) {
    float inverseRange = inversesqrt(dot(offset, offset));
    vec3 ray = offset * inverseRange;
    float sunward = dot(normal, _ToSun);
    float facing = dot(normal, ray);
    vec3 color = albedo.rgb * Daylight(albedo.rgb, normal);

    // Floors get no rim: the camera always sees them at a grazing angle.
    float edge = clamp(1.0 + facing, 0.0, 1.0);
    color += _RimColor * (edge * edge * edge * (1.0 - normal.y * normal.y));

    float glint = clamp((dot(ray, _ToSun) - 2.0 * facing * sunward) * 4.0 - 3.0, 0.0, 1.0);
    color += glint * glint * gloss;

    color = mix(color, albedo.rgb, emissive);
    return vec4(mix(color, SkyColor(ray.y), FogAmount(1.0 / inverseRange)), albedo.a);
}
