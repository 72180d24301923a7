// The layer blend modes: one keyword picks how the sprite's colour `s` and the backdrop's `b` combine.

#include "Include/ColorOperations"

#ifdef FRAGMENT
uniform sampler2D _Backdrop;

const float kTiny = 0.0001;

vec3 Screen(vec3 b, vec3 s) { return b + s - b * s; }
vec3 Burn(vec3 b, vec3 s) { return 1.0 - min((1.0 - b) / max(s, kTiny), 1.0); }
vec3 Dodge(vec3 b, vec3 s) { return min(b / max(1.0 - s, kTiny), 1.0); }

// `dark` in the channels where `s` is at most mid grey, else `light`.
vec3 Split(vec3 s, vec3 dark, vec3 light) { return mix(dark, light, greaterThan(s, vec3(0.5))); }
vec3 HardLight(vec3 b, vec3 s) { return Split(s, 2.0 * b * s, Screen(b, 2.0 * s - 1.0)); }

float Lowest(vec3 color) { return min(color.r, min(color.g, color.b)); }
float Highest(vec3 color) { return max(color.r, max(color.g, color.b)); }
float Chroma(vec3 color) { return Highest(color) - Lowest(color); }
vec3 WithChroma(vec3 color, float chroma) { return (color - Lowest(color)) * chroma / max(Chroma(color), kTiny); }

// Gives up chroma, rather than hue, where a channel would leave its range.
vec3 WithLuminance(vec3 color, float luminance) {
    vec3 offset = color - Luminance(color);
    float room = min(luminance / max(-Lowest(offset), kTiny), (1.0 - luminance) / max(Highest(offset), kTiny));
    return luminance + offset * min(room, 1.0);
}

vec3 Blend(vec3 b, vec3 s) {
#if defined(BLENDMODES_MODE_DARKEN)
    return min(b, s);
#elif defined(BLENDMODES_MODE_MULTIPLY)
    return b * s;
#elif defined(BLENDMODES_MODE_COLORBURN)
    return Burn(b, s);
#elif defined(BLENDMODES_MODE_LINEARBURN)
    return b + s - 1.0;
#elif defined(BLENDMODES_MODE_DARKERCOLOR)
    return Luminance(s) < Luminance(b) ? s : b;
#elif defined(BLENDMODES_MODE_LIGHTEN)
    return max(b, s);
#elif defined(BLENDMODES_MODE_SCREEN)
    return Screen(b, s);
#elif defined(BLENDMODES_MODE_COLORDODGE)
    return Dodge(b, s);
#elif defined(BLENDMODES_MODE_LINEARDODGE)
    return b + s;
#elif defined(BLENDMODES_MODE_LIGHTERCOLOR)
    return Luminance(s) > Luminance(b) ? s : b;
#elif defined(BLENDMODES_MODE_OVERLAY)
    return HardLight(s, b);
#elif defined(BLENDMODES_MODE_SOFTLIGHT)
    return b + (2.0 * s - 1.0) * Split(s, b - b * b, sqrt(b) - b);
#elif defined(BLENDMODES_MODE_HARDLIGHT)
    return HardLight(b, s);
#elif defined(BLENDMODES_MODE_VIVIDLIGHT)
    return Split(s, Burn(b, 2.0 * s), Dodge(b, 2.0 * s - 1.0));
#elif defined(BLENDMODES_MODE_LINEARLIGHT)
    return b + 2.0 * s - 1.0;
#elif defined(BLENDMODES_MODE_PINLIGHT)
    return Split(s, min(b, 2.0 * s), max(b, 2.0 * s - 1.0));
#elif defined(BLENDMODES_MODE_HARDMIX)
    return step(1.0, b + s);
#elif defined(BLENDMODES_MODE_DIFFERENCE)
    return abs(b - s);
#elif defined(BLENDMODES_MODE_EXCLUSION)
    return b + s - 2.0 * b * s;
#elif defined(BLENDMODES_MODE_SUBTRACT)
    return b - s;
#elif defined(BLENDMODES_MODE_DIVIDE)
    return b / max(s, kTiny);
#elif defined(BLENDMODES_MODE_HUE)
    return WithLuminance(WithChroma(s, Chroma(b)), Luminance(b));
#elif defined(BLENDMODES_MODE_SATURATION)
    return WithLuminance(WithChroma(b, Chroma(s)), Luminance(b));
#elif defined(BLENDMODES_MODE_COLOR)
    return WithLuminance(s, Luminance(b));
#elif defined(BLENDMODES_MODE_LUMINOSITY)
    return WithLuminance(b, Luminance(s));
#else
    return s;
#endif
}

void main() {
    vec4 color = DynamicColor();
    o_Color = vec4(clamp(Blend(texture(_Backdrop, ScreenUv()).rgb, color.rgb), 0.0, 1.0), color.a);
}
#endif
