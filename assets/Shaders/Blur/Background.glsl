// The part of the published blurred picture that lies behind an image, times the image's colour.

#include "Include/Sprite"

#ifdef FRAGMENT
uniform sampler2D _blurTexture;

void main() {
    o_Color = texture(_blurTexture, ScreenUv()) * v_Color;
}
#endif
