#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Gameplay {

/// Moves a part of a trap from side to side, from a random place and at a random speed.
class TrapAnimator final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Transform> m_Trap;
    /// The x of both ends, in the world.
    Engine::Vector2 m_Range;
    Engine::Vector2 m_SpeedMinMax{1, 3};
    /// It turns when it is closer than this to an end; with 0 it never does.
    float m_Tolerance = 0;
    float m_InitialPosition = 0;

    float m_Speed = 0;
    bool m_Returning = false;
};

} // namespace Gameplay
