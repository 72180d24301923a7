// For what stands far beyond the fog. It rises out of the haze on the horizon, and takes `_Fog` of it above that.

#include "Include/Surface"

#pragma default _Fog 0.2

#ifdef FRAGMENT
const float kHazeHeight = 0.045; // As the y of a unit direction.

void main() {
    float height = normalize(v_OffsetEmissive.xyz).y;
    float light = mix(0.93 + 0.12 * dot(normalize(v_NormalGloss.xyz), _ToSun), 1.0, v_OffsetEmissive.w);
    float haze = mix(1.0, _Fog, smoothstep(-0.02, kHazeHeight, height));
    o_Color = vec4(mix(v_Color.rgb * light, SkyColor(height), haze), v_Color.a);
}
#endif
