// The fast modes NoAlpha, Alpha and Additive, told apart by their blend factors.

#include "Include/ColorOperations"

#pragma blend [MySrcMode] [MyDstMode]
#pragma default MySrcMode 5
#pragma default MyDstMode 10

#ifdef FRAGMENT
uniform float MySrcMode;

void main() {
    const float kSourceColorFactor = 3.0; // NoAlpha's, which multiplies the colour by itself.
    o_Color = DynamicColor();
    if (MySrcMode == kSourceColorFactor)
        o_Color.rgb = sqrt(o_Color.rgb);
}
#endif
