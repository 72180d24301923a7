#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {

class ShaderProperties;

/// Sky, fog and light. With the defaults, a surface that faces up shows about its own colour.
struct Atmosphere {
    Color Sky{0.27f, 0.62f, 0.98f, 1};
    Color Horizon{0.80f, 0.93f, 1.0f, 1};
    float SkyHeight = 22; ///< Degrees above the horizon at which the sky has its full colour.
    /// Between these distances things fade into the sky behind them.
    float FogStart = 45;
    float FogEnd = 130;

    Vector3 ToSun{-0.45f, 0.78f, -0.44f};
    Color Sun{0.34f, 0.31f, 0.21f, 1};
    Color AmbientAbove{0.73f, 0.75f, 0.83f, 1};
    Color AmbientBelow{0.70f, 0.63f, 0.70f, 1};
    Color Rim{0.26f, 0.27f, 0.30f, 1};

    void Fields(FieldList& fields);
    /// Sets the uniforms of Shaders/Include/Atmosphere.
    void Publish(ShaderProperties& properties) const;
};

/// Gives the world its atmosphere, whose fields it takes as its own. The one enabled last applies.
class Environment final : public Component {
public:
    /// The default atmosphere while no environment is enabled.
    static Atmosphere Current();

    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Atmosphere m_Atmosphere;
};

} // namespace Engine
