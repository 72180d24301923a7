// Multiplies what lies behind by twice the colour: above mid grey it lightens, below it darkens.

#include "Include/ColorOperations"

#pragma blend DstColor SrcColor

#ifdef FRAGMENT
void main() {
    const vec3 kNoChange = vec3(0.5);
    vec4 color = DynamicColor();
    o_Color = vec4(mix(kNoChange, color.rgb, color.a), 1.0);
}
#endif
