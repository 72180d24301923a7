#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace Gameplay {

/// A piece of road that stretches to the size of the level.
class RoadGenerator : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    /// `position` is the middle of the road's near end.
    virtual void SetupPositionAndSize(const Engine::Vector3& position, const Engine::Vector3& dimensions);

private:
    /// Carries a surface of one metre by one, centred on it.
    Engine::Ref<Engine::Transform> m_ScaleTransform;
};

/// A prop that can stand beside the road.
struct SceneryObject {
    void Fields(Engine::FieldList& fields);
    void OnAfterDeserialize() const;

    Engine::Ref<Engine::GameObject> Prefab;
    float Width = 0;
    /// When it is drawn for the left side, the right side gets the same.
    bool IsSymmetric = false;
    /// Half the length of road that it takes up.
    float SafeZoneRadius = 0;
};

/// A road that also lines both its sides with random props, anew for every level. They start at z = 0 of the world.
class RoadGeneratorAdvanced final : public RoadGenerator {
public:
    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;

    void SetupPositionAndSize(const Engine::Vector3& position, const Engine::Vector3& dimensions) override;
    const SceneryObject& GetRandomScenery() const;

private:
    /// `side` is -1 for the left and 1 for the right.
    void PlaceProp(const SceneryObject& prop, float side, float roadWidth, float z);

    /// The metres at the road's end that get no props.
    float m_SafeZone = 0;
    float m_SceneryYPosition = 0;
    std::vector<SceneryObject> m_Scenery;

    std::vector<Engine::Ref<Engine::GameObject>> m_SpawnedScenery;
};

} // namespace Gameplay
