// Texture times vertex colour times `_Color`. ALPHA_CLIP leaves out the pixels that are mostly clear.

#include "Include/Sprite"

#pragma default _Color 1 1 1 1

#ifdef FRAGMENT
uniform vec4 _Color;

void main() {
    // The bias picks the larger of the two nearest mipmaps, so that a shrunk picture is never magnified again.
    o_Color = texture(_MainTex, v_Uv, -0.49) * v_Color * _Color;
#ifdef ALPHA_CLIP
    if (o_Color.a < 0.5)
        discard;
#endif
}
#endif
