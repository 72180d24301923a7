// Gives the walls of a mesh's parts with a `gloss` of 1 rows of windows, some of them lit, in place of a highlight.

#include "Include/Surface"
#include "Include/Pattern"

#pragma default _Cell 1 1.2

#ifdef FRAGMENT
uniform vec2 _Cell; // Metres from one window to the next, across and up.
uniform vec4 _WarmLight;
uniform vec4 _ColdLight;

void main() {
    vec3 place = WorldPosition();
    vec2 cells = vec2(place.x + place.z, place.y) / _Cell;
    vec2 frames = Lines(cells, vec2(0.45, 0.5), fwidth(cells) + 1e-5);
    float glazed = step(0.99, v_NormalGloss.w) * step(abs(v_NormalGloss.y), 0.5);
    float pane = (1.0 - frames.x) * (1.0 - frames.y) * glazed;
    float chance = CellNoise(floor(cells));
    vec3 light = chance > 0.88 ? _WarmLight.rgb : _ColdLight.rgb;
    vec3 wall = v_Color.rgb * mix(0.9 + 0.3 * dot(v_NormalGloss.xyz, _ToSun), 1.0, v_OffsetEmissive.w);
    o_Color = Fogged(vec4(mix(wall, light, pane * (chance > 0.62 ? 0.9 : 0.12)), v_Color.a));
}
#endif
