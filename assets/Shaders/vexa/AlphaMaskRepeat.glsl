// The sprite behind a repeating mask, `_MainTex2`, that can be shifted.

#include "Include/Atlas"

#pragma blend [MySrcMode] [MyDstMode]
#pragma default MySrcMode 5
#pragma default MyDstMode 10

#ifdef FRAGMENT
uniform float _OffestX;
uniform float _OffestY;

void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
    o_Color.a *= MaskAt(SpriteUv() + vec2(_OffestX, _OffestY));
}
#endif
