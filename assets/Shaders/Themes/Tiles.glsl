// Paving, planks or a grid, laid over a mesh from above.

#define FLOOR
#include "Include/Surface"
#include "Include/Pattern"

#pragma default _Cell 1 1
#pragma default _Joint 0.04 0.04
#pragma default _JointColor 0 0 0 0.15

#ifdef FRAGMENT
uniform vec2 _Cell;       // Metres along x and z.
uniform vec2 _Joint;      // The width of the joints, likewise.
uniform vec4 _JointColor; // Laid over the mesh's colour.
uniform float _Stagger;   // The share of a cell by which each row is shifted.
uniform vec3 _Variation;  // How far the red, green and blue of a tile may stray.

void main() {
    vec2 cells = WorldPosition().xz / _Cell;
    vec2 pixel = fwidth(cells) + 1e-5;
    cells.x += floor(cells.y) * _Stagger;
    vec2 joints = Lines(cells, _Joint / _Cell, pixel);
    float stray = (CellNoise(floor(cells)) * 2.0 - 1.0) * clamp(1.2 - pixel.y, 0.0, 1.0);
    vec3 color = mix(v_Color.rgb * (1.0 + _Variation * stray), _JointColor.rgb, max(joints.x, joints.y) * _JointColor.a);
    o_Color = Shade(vec4(color, v_Color.a));
}
#endif
