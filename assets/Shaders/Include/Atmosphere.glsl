// The camera, the clock and the enabled environment. In an overlay there is no fog.

uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec2 _TargetSize; // In real pixels.
uniform float _Time;      // Game time in seconds.

uniform vec3 _SkyColor;
uniform vec3 _HorizonColor;
uniform float _SkySlope;
uniform vec2 _FogRamp; // Fog is distance * x + y.
uniform vec3 _ToSun;
uniform vec3 _SunColor;
uniform vec3 _AmbientAbove;
uniform vec3 _AmbientBelow;
uniform vec3 _RimColor;

// How much of the fog a material takes. Below 1 it stays in sight beyond the fog: mountains, clouds.
uniform float _Fog;
#pragma default _Fog 1

// `height` is the y of a unit direction.
vec3 SkyColor(float height) {
    float rest = 1.0 - clamp(height * _SkySlope, 0.0, 1.0);
    return mix(_SkyColor, _HorizonColor, rest * rest);
}

float FogAmount(float range) {
    float amount = clamp(range * _FogRamp.x + _FogRamp.y, 0.0, 1.0);
    return amount * amount * (3.0 - 2.0 * amount) * _Fog;
}
