/*
 * Walks an object through a list of world points at a fixed speed. Enabling it snapshots the
 * points and picks the first target. Each update then steps towards the target and takes the next
 * point on arrival, until the list ends or starts over.
 */
#include "framework/visuals/effects/points_move.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Visuals {
namespace {

constexpr float kArrivalDistance = 1;

} // namespace

void PointsMove::Fields(FieldList& fields) {
    UpdateInEditorCore::Fields(fields);
    fields.Add("_Loop", _Loop);
    fields.Add("_FistPositionSet", _FistPositionSet);
    fields.Add("_Speed", _Speed);
    fields.Add("_Positions", _Positions);
    fields.Add("_IndexStart", _IndexStart);
}

void PointsMove::Refresh() {
    // This also catches an empty list. The earlier target and index then stay as they were.
    if (_IndexStart < 0 || _IndexStart >= PointCount())
        return;
    m_Index = _IndexStart;
    m_Finished = false;
    if (_FistPositionSet && PointCount() >= 2) {
        GetTransform()->SetPosition(m_positions[_IndexStart]);
        // With 3 points and a start index of 2, the minimum of 3 and 2 keeps the index on the last
        // point.
        m_Index = std::min(_IndexStart + 1, PointCount() - 1);
    }
    m_TargetPoint = m_positions[m_Index];
}

void PointsMove::FillPositions() {
    m_positions.clear();
    for (const Ref<GameObject>& object : _Positions) {
        if (object)
            AddPosition(object->GetTransform()->Position());
    }
}

void PointsMove::OnUpdate() {
    // Turning looping on after the end lets the movement resume.
    if ((m_Finished && !_Loop) || m_positions.empty())
        return;
    const Vector3 position = MoveTowards(GetTransform()->Position(), m_TargetPoint, _Speed * GetDeltaTime());
    GetTransform()->SetPosition(position);
    if (glm::distance(position, m_TargetPoint) >= kArrivalDistance)
        return;

    if (m_Index < PointCount()) {
        const Vector3 previous = std::exchange(m_TargetPoint, m_positions[m_Index++]);
        DIRECTION_CHANGE.Raise(m_TargetPoint - previous);
    } else if (_Loop) {
        m_Index = 0;
    } else {
        m_Finished = true;
    }
}

void PointsMove::OnEnable() {
    UpdateInEditorCore::OnEnable();
    // The points must be there before Refresh, which checks the start index against them.
    FillPositions();
    Refresh();
}

} // namespace Orvalis::Framework::Visuals
