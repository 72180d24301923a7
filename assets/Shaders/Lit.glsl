// A mesh in its own colours, times the material's `_Tint`.

#ifdef DISTANT
#define VERTEX_LIGHT
#endif
#include "Include/Surface"

#ifdef FRAGMENT
void main() {
    o_Color = Shade(v_Color);
}
#endif
