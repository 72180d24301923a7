// For effects that lay a second picture over a sprite.

#include "Include/Sprite"

#pragma default _TexcoordAtlas 0 0 1 1

#ifdef FRAGMENT
uniform vec4 _TexcoordAtlas; // Where the sprite lies in its texture: x, y, width, height.
uniform sampler2D _MainTex2;

// From (0, 0) to (1, 1) across the sprite.
vec2 SpriteUv() {
    return (v_Uv - _TexcoordAtlas.xy) / _TexcoordAtlas.zw;
}

// Repeats a texture whatever its wrap mode.
vec4 Tiled(sampler2D picture, vec2 uv) {
    return textureGrad(picture, fract(uv), dFdx(uv), dFdy(uv));
}

// A mask hides what lies under its dark or clear parts.
float MaskAt(vec2 uv) {
    vec4 mask = Tiled(_MainTex2, uv);
    return mask.r * mask.a;
}
#endif
