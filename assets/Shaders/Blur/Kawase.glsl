// One blur pass: the mean of four diagonal samples, `_offsetKawaseBlur` pixels of the target away, times `_Color`.

#include "Include/Sprite"

#pragma blend One Zero
#pragma default _Color 1 1 1 1

#ifdef FRAGMENT
uniform float _offsetKawaseBlur;
uniform vec3 _Color;

void main() {
    vec2 rising = _offsetKawaseBlur / _TargetSize;
    vec2 falling = vec2(rising.x, -rising.y);
    vec4 sum = texture(_MainTex, v_Uv + rising) + texture(_MainTex, v_Uv - rising) +
               texture(_MainTex, v_Uv + falling) + texture(_MainTex, v_Uv - falling);
    o_Color = vec4(sum.rgb * 0.25 * _Color, 1.0);
}
#endif
