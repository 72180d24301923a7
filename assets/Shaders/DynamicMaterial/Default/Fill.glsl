// The sprite's silhouette in the renderer's colour.

#include "Include/Sprite"

#ifdef FRAGMENT
void main() {
    o_Color = vec4(v_Color.rgb, v_Color.a * texture(_MainTex, v_Uv).a);
}
#endif
