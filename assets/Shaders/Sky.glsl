// The environment's gradient, on a rectangle at the far plane whose vertex colours hold the rays through its corners.

#include "Include/Atmosphere"

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec4 a_Color;
out vec3 v_Ray;

void main() {
    gl_Position = vec4(a_Position.xy, 1.0, 1.0);
    v_Ray = a_Color.xyz;
}
#endif

#ifdef FRAGMENT
in vec3 v_Ray;
out vec4 o_Color;

void main() {
    o_Color = vec4(SkyColor(normalize(v_Ray).y), 1.0);
}
#endif
