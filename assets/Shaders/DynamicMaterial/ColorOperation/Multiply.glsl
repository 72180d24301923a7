// Darkens what lies behind by the colour.

#include "Include/ColorOperations"

#pragma blend DstColor Zero

#ifdef FRAGMENT
void main() {
    const vec3 kNoChange = vec3(1.0);
    vec4 color = DynamicColor();
    o_Color = vec4(mix(kNoChange, color.rgb, color.a), 1.0);
}
#endif
