// A mesh with checks or stripes laid over it from above. They are fixed in the world, so scaling does not stretch them.

#define FLOOR
#include "Include/Surface"

#pragma default _Cell 2 2
#pragma default _CellTint 0.92 0.92 0.92 1

#ifdef FRAGMENT
uniform vec2 _Cell;     // Metres along x and z; 0 makes stripes.
uniform vec4 _CellTint; // Multiplies every other cell.

void main() {
    vec2 cells = mix(vec2(0.5), WorldPosition().xz / _Cell, greaterThan(_Cell, vec2(0.0)));
    vec2 wave = abs(fract(cells * 0.5 + 0.25) * 2.0 - 1.0) - 0.5;
    vec2 side = clamp(wave / (fwidth(cells) * 0.6 + 1e-5), -1.0, 1.0);
    o_Color = Shade(v_Color * mix(vec4(1.0), _CellTint, side.x * side.y * 0.5 + 0.5));
}
#endif
