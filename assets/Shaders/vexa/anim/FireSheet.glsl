// Flames that rise through the sprite: two copies of the repeating heat map `_MainTex2`, moved frame by frame.

#include "Include/Atlas"

#pragma default _Value1 64
#pragma default _Value2 1
#pragma default _Value3 1
#pragma default _TimeS 1
#pragma animated

#ifdef FRAGMENT
uniform float _Alpha;  // 0 is opaque.
uniform float _Value1; // Frames per cycle.
uniform float _Value2; // Cycles per second.
uniform float _Value3; // Brightness of the flames.
uniform float _Value4; // How far the sprite gives way to them.
uniform float _TimeS;

void main() {
    float frames = max(_Value1, 1.0);
    float phase = floor(fract(_Time * _Value2 * _TimeS) * frames) / frames;
    vec2 uv = SpriteUv();
    float heat = texture(_MainTex2, uv * vec2(1.0, 0.7) - vec2(0.0, phase)).r +
                 texture(_MainTex2, uv * vec2(-1.4, 1.1) - vec2(0.3, 2.0 * phase)).r;
    heat = heat * 0.5 + 0.62 - uv.y;

    vec3 flame = mix(vec3(1.0, 0.25, 0.08), vec3(1.0, 0.92, 0.35), smoothstep(0.35, 0.9, heat)) * _Value3;
    float cover = smoothstep(0.25, 0.35, heat);
    vec4 sprite = texture(_MainTex, v_Uv) * v_Color;
    o_Color = vec4(mix(sprite.rgb, flame, max(cover * 0.85, _Value4)), sprite.a * mix(1.0, cover, _Value4) * (1.0 - _Alpha));
}
#endif
