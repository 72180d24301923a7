// Adds a mesh's colours to the picture. A gradient from black falls off like the halo of a lamp.

#include "Include/Surface"

#pragma blend One One

#ifdef FRAGMENT
void main() {
    float strength = max(v_Color.r, max(v_Color.g, v_Color.b));
    o_Color = vec4(v_Color.rgb * strength * (1.0 - FogAmount(length(v_OffsetEmissive.xyz))), 0.0);
}
#endif
