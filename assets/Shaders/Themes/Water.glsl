// A level surface with a drifting net of light on it.

#define FLOOR
#include "Include/Surface"

#pragma default _RippleColor 1 1 1 0.3
#pragma animated

#ifdef FRAGMENT
uniform vec4 _RippleColor;

// Like a sine of period 1, at a fraction of its cost.
vec2 Wave(vec2 phase) {
    vec2 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

void main() {
    vec2 place = WorldPosition().xz * vec2(0.23, 0.19);
    vec2 swell = Wave(place.yx * vec2(0.83, 0.61) + _Time * vec2(0.13, -0.11));
    vec2 net = Wave(place + swell * 0.17 + place.yx * vec2(0.31, -0.23));
    float height = net.x + net.y + swell.x * 0.4;
    float pixel = fwidth(height) + 1e-4;
    float crest = clamp((0.11 - abs(height - 0.35)) / pixel + 0.5, 0.0, 1.0) * clamp(swell.y + 0.7, 0.0, 1.0);
    float light = (crest + height * 0.1 + 0.1) * clamp(1.0 - pixel, 0.0, 1.0);
    o_Color = Shade(vec4(mix(v_Color.rgb, _RippleColor.rgb, light * _RippleColor.a), v_Color.a));
}
#endif
