// For the interface, sprites, text, particles and blits. The including file adds the fragment stage's main().

#include "Include/Atmosphere"

#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma default _MainTex_ST 1 1 0 0

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform vec4 _MainTex_ST;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    gl_Position = _ViewProjection * vec4(a_Position, 1.0);
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = vec4(a_Color.rgb, a_Color.a * (1.0 - FogAmount(distance(a_Position, _CameraPosition))));
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D _MainTex;
out vec4 o_Color;

// Where this pixel lies in a texture that covers the whole picture, such as `_Backdrop`.
vec2 ScreenUv() {
    return gl_FragCoord.xy / _TargetSize;
}
#endif
