// The texture turned about its middle, and hidden below a level line that does not turn.

#include "Include/Sprite"

#ifdef FRAGMENT
uniform float _Rotation; // Degrees, clockwise.
uniform float _ClipY;    // From 0, the bottom, to 1.

void main() {
    float angle = radians(mod(_Rotation, 360.0));
    vec2 offset = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * (v_Uv - 0.5);
    o_Color = texture(_MainTex, offset + 0.5) * v_Color;
    o_Color.a *= step(max(abs(offset.x), abs(offset.y)), 0.5) * step(_ClipY, v_Uv.y);
}
#endif
