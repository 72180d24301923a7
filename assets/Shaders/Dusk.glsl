// A lit mesh that sinks into a dusky colour, rather than into black, as its `_Tint` darkens.

#include "Include/Surface"

#pragma default _Dusk 0.36 0.35 0.56 1

#ifdef FRAGMENT
uniform vec4 _Tint;
uniform vec4 _Dusk;

void main() {
    float darkness = 1.0 - max(_Tint.r, max(_Tint.g, _Tint.b));
    o_Color = Shade(vec4(v_Color.rgb + _Dusk.rgb * darkness, v_Color.a));
}
#endif
