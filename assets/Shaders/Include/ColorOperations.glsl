// The look of a dynamic material, before blending. A variant computes only what its keywords name.

#include "Include/Atlas"

#pragma default _Color 1 1 1 1
#pragma default _Contrast 1
#pragma default _BrightnessMultiply 1
#pragma default _LightSize 0.25
#pragma default _ColorShiny 1 1 1 1

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Saturation; // The share of the way to grey.
uniform float _Contrast;
uniform float _Hue; // Radians.
uniform float _BrightnessAdditive;
uniform float _BrightnessMultiply;

uniform float _LightSize;
uniform float _Intensity;
uniform float _OnlyLight;
uniform float _LightBump;
uniform float _Distortion;
uniform vec4 _ColorShiny;

float Luminance(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

// Turns the colour about the grey axis.
vec3 ShiftHue(vec3 color, float angle) {
    const vec3 kGrey = vec3(0.57735027);
    return mix(kGrey * dot(kGrey, color), color, cos(angle)) + cross(kGrey, color) * sin(angle);
}

// `_MainTex2` tells when the band passes each pixel. At either end of `_Distortion` it lies clear of the sprite.
vec4 Shine(vec4 color) {
    const float kStart = 1.18;
    const float kInset = 0.03; // The map repeats, so its very edge is mixed with the opposite one.
    float place = texture(_MainTex2, mix(vec2(kInset), vec2(1.0 - kInset), SpriteUv())).r;
    place = clamp(place + (Luminance(color.rgb) - 0.5) * _LightBump, 0.0, 1.0);

    float reach = max(_LightSize, 0.001) / 2.0;
    float centre = mix(-reach, 1.0 + reach, _Distortion / kStart);
    float light = (1.0 - smoothstep(0.5, 1.0, abs(place - centre) / reach)) * _Intensity * _ColorShiny.a;
    return mix(vec4(color.rgb + _ColorShiny.rgb * light, color.a), vec4(_ColorShiny.rgb, color.a * light), _OnlyLight);
}

vec4 DynamicColor() {
    vec4 color = texture(_MainTex, v_Uv);
#ifdef MASK
    if (color.a < 0.5)
        discard;
    color.a = 1.0;
#endif

    // Only a renderer's own material may hold its tint; a shared one takes it from the vertices.
#if defined(TINT) || defined(BASIC)
    color *= vec4(_Color.rgb, v_Color.a);
#else
    color *= v_Color;
#endif

#if defined(HUE) || defined(ADVANCED)
    color.rgb = ShiftHue(color.rgb, _Hue);
#endif
#if defined(SATURATION) || defined(ADVANCED)
    color.rgb = mix(color.rgb, vec3(Luminance(color.rgb)), _Saturation);
#endif
#if defined(CONTRAST) || defined(ADVANCED)
    color.rgb = (color.rgb - 0.5) * _Contrast + 0.5;
#endif
#if defined(BRIGHTNESS_MULTIPLY) || defined(BASIC)
    color.rgb *= _BrightnessMultiply;
#endif
#if defined(BRIGHTNESS_ADDITIVE) || defined(BASIC)
    color.rgb += _BrightnessAdditive;
#endif
#ifdef SHINY
    color = Shine(clamp(color, 0.0, 1.0));
#endif
    return clamp(color, 0.0, 1.0);
}
#endif
