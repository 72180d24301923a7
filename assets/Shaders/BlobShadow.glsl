// A disc with a soft edge, on a quad whose texture coordinates run from -1 to 1.

#include "Include/Sprite"

#ifdef FRAGMENT
uniform vec3 _Color;

void main() {
    o_Color = vec4(_Color, v_Color.a * (1.0 - smoothstep(0.15, 1.0, dot(v_Uv, v_Uv))));
}
#endif
