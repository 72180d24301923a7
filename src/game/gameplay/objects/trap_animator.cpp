/*
 * Moves m_Trap back and forth along world x between the ends of m_Range, at a speed drawn once in
 * Start.
 */
#include "game/gameplay/objects/trap_animator.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"
#include "framework/core/extensions/math_extensions.h"

#include <cmath>

using namespace Engine;
using namespace Utils::ExtensionsUtils;

namespace Gameplay {

void TrapAnimator::Fields(FieldList& fields) {
    fields.Add("m_Trap", m_Trap);
    fields.Add("m_Range", m_Range);
    fields.Add("m_SpeedMinMax", m_SpeedMinMax);
    fields.Add("m_Tolerance", m_Tolerance);
    fields.Add("m_InitialPosition", m_InitialPosition);
}

void TrapAnimator::Start() {
    Vector3 position = m_Trap->Position();
    // The offset shifts the start but not the ends: a range of -2 to 2 with an offset of 1 starts
    // between -1 and 3, and Update leads it back inside.
    position.x = RandomBetween(m_Range, ObjectRandom()) + m_InitialPosition;
    m_Trap->SetPosition(position);
    m_Speed = RandomBetween(m_SpeedMinMax, ObjectRandom());
}

void TrapAnimator::Update() {
    const float target = m_Returning ? m_Range.x : m_Range.y;
    Vector3 position = m_Trap->Position();
    // MoveTowards stops at the target, so a long frame cannot carry the part past an end.
    position.x = MoveTowards(position.x, target, m_Speed * Time::Delta());
    m_Trap->SetPosition(position);
    if (std::abs(target - position.x) < m_Tolerance)
        m_Returning = !m_Returning;
}

} // namespace Gameplay
