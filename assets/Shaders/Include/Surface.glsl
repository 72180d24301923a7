// For meshes. The including file adds the fragment stage's main(), which hands a colour to Shade() or Fogged().
// With VERTEX_LIGHT defined first, `v_Color` arrives lit, which is far cheaper for small triangles.
// With FLOOR, only the fog is worked out per pixel: floors fill most of the picture, and have no rim or highlight.

#include "Include/Light"

#pragma default _Tint 1 1 1 1
#pragma animated SWAY

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Albedo;
layout(location = 3) in vec4 a_Finish; // Tinted, emissive, gloss.
layout(location = 4) in mat4x3 a_Model;
layout(location = 8) in vec4 a_Tint;
uniform vec4 _Tint;
uniform vec4 _Sway; // With the keyword SWAY. x, z: lean per metre of height; y: metres up and down; w: radians a second.
out vec4 v_Color;
out vec4 v_NormalGloss;
out vec4 v_OffsetEmissive;
out vec3 v_Daylight;

void main() {
    vec3 position = a_Model * vec4(a_Position, 1.0);
#ifdef SWAY
    position += _Sway.xyz * vec3(a_Position.y, 1.0, a_Position.y) * sin(_Time * _Sway.w + a_Model[3].z * 0.7);
#endif
    vec3 squaredScale = vec3(dot(a_Model[0], a_Model[0]), dot(a_Model[1], a_Model[1]), dot(a_Model[2], a_Model[2]));
    gl_Position = _ViewProjection * vec4(position, 1.0);
    v_Color = a_Albedo * _Tint * vec4(mix(vec3(1.0), a_Tint.rgb, a_Finish.x), a_Tint.a);
    v_NormalGloss = vec4(normalize(mat3(a_Model) * (a_Normal / squaredScale)), a_Finish.z);
    v_OffsetEmissive = vec4(position - _CameraPosition, a_Finish.y);
    v_Daylight = mix(Daylight(v_Color.rgb, v_NormalGloss.xyz), vec3(1.0), a_Finish.y);
#ifdef VERTEX_LIGHT
    v_Color = Light(v_Color, v_OffsetEmissive.xyz, v_NormalGloss.xyz, a_Finish.z, a_Finish.y);
#endif
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
in vec4 v_NormalGloss;
in vec4 v_OffsetEmissive;
in vec3 v_Daylight;
out vec4 o_Color;

vec3 WorldPosition() {
    return v_OffsetEmissive.xyz + _CameraPosition;
}

// For a colour that takes no light.
vec4 Fogged(vec4 color) {
    float range = length(v_OffsetEmissive.xyz);
    return vec4(mix(color.rgb, SkyColor(v_OffsetEmissive.y / range), FogAmount(range)), color.a);
}

vec4 Shade(vec4 albedo) {
#if defined(VERTEX_LIGHT)
    return albedo;
#elif defined(FLOOR)
    return Fogged(vec4(albedo.rgb * v_Daylight, albedo.a));
#else
    return Light(albedo, v_OffsetEmissive.xyz, normalize(v_NormalGloss.xyz), v_NormalGloss.w, v_OffsetEmissive.w);
#endif
}
#endif
