// The texture, tiled and shifted by `_MainTex_ST`. ALPHA_MASK puts it behind `_MainTex2`, which stands still.

#include "Include/Atlas"

#pragma blend [MySrcMode] [MyDstMode]
#pragma default MySrcMode 5
#pragma default MyDstMode 10
#pragma default _Brightness 1

#ifdef FRAGMENT
uniform vec4 _MainTex_ST;
uniform float _Brightness;

void main() {
    o_Color = Tiled(_MainTex, v_Uv) * v_Color;
    o_Color.rgb *= _Brightness;
#ifdef ALPHA_MASK
    o_Color.a *= MaskAt((v_Uv - _MainTex_ST.zw) / _MainTex_ST.xy);
#endif
}
#endif
