#pragma once

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "framework/core/components/update_in_editor_core.h"

#include <vector>

namespace Orvalis::Framework::Visuals {

/// Moves its object along a list of points in the world, turning towards the next as soon as it is within one unit.
class PointsMove final : public Core::UpdateInEditorCore {
public:
    void Fields(Engine::FieldList& fields) override;

    /// Starts again from the point at `_IndexStart`, if there is one.
    void Refresh();
    void Reset() { Refresh(); }
    /// Takes the points from where the `_Positions` objects are now.
    void FillPositions();
    void AddPosition(const Engine::Vector3& point) { m_positions.push_back(point); }

    /// With the way from the last target to the new one.
    Engine::Event<Engine::Vector3> DIRECTION_CHANGE;

    bool _Loop = false;
    bool _FistPositionSet = false; ///< Puts the object on the first point instead of moving it there.
    float _Speed = 0;
    std::vector<Engine::Ref<Engine::GameObject>> _Positions;
    int _IndexStart = 0;

protected:
    void OnUpdate() override;
    void OnEnable() override;

private:
    int PointCount() const { return static_cast<int>(m_positions.size()); }

    std::vector<Engine::Vector3> m_positions;
    Engine::Vector3 m_TargetPoint{0};
    int m_Index = 0;
    bool m_Finished = true;
};

} // namespace Orvalis::Framework::Visuals
