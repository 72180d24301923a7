/*
 * Stretches a road surface to the level's dimensions and, in the advanced kind, lines both sides
 * with random props. The advanced set-up runs the base's, destroys the props of the previous call,
 * then walks along z and places a pair at each step. That walk relies on the checks made after
 * loading: a list with at least one prop, and radii that move it forward.
 */
#include "game/gameplay/scenery/road_generator.h"

#include "engine/math/random.h"
#include "engine/scene/instantiate.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace Engine;

namespace Gameplay {

namespace {
/// Between the road's edge and a prop.
constexpr float kVerge = 0.5f;
// A step is twice the larger radius of a pair, so this floor makes it at least 2 cm.
constexpr float kLeastSafeZoneRadius = 0.01f;
/// Pairs of props along one road: the shipped roads line up some 30.
constexpr std::size_t kMostProps = 1000;
} // namespace

void RoadGenerator::Fields(FieldList& fields) {
    fields.Add("m_ScaleTransform", m_ScaleTransform);
}

void RoadGenerator::SetupPositionAndSize(const Vector3& position, const Vector3& dimensions) {
    // The surface is centred on its transform, so it sits half the length past the near end: a
    // road of 100 m from z = 0 has its middle at 50.
    m_ScaleTransform->SetPosition(position + Vector3(0, m_ScaleTransform->Position().y, dimensions.z * 0.5f));
    m_ScaleTransform->SetLocalScale({dimensions.x, 1, dimensions.z});
}

void SceneryObject::Fields(FieldList& fields) {
    fields.Add("Prefab", Prefab);
    fields.Add("Width", Width);
    fields.Add("IsSymmetric", IsSymmetric);
    fields.Add("SafeZoneRadius", SafeZoneRadius);
}

void SceneryObject::OnAfterDeserialize() const {
    if (SafeZoneRadius < kLeastSafeZoneRadius)
        throw std::invalid_argument("A prop needs a SafeZoneRadius, or the row of props would never advance");
}

void RoadGeneratorAdvanced::Fields(FieldList& fields) {
    RoadGenerator::Fields(fields);
    fields.Add("m_SafeZone", m_SafeZone);
    fields.Add("m_SceneryYPosition", m_SceneryYPosition);
    fields.Add("m_Scenery", m_Scenery);
}

void RoadGeneratorAdvanced::OnAfterDeserialize() {
    if (m_Scenery.empty())
        throw std::invalid_argument("m_Scenery needs at least one prop");
}

void RoadGeneratorAdvanced::SetupPositionAndSize(const Vector3& position, const Vector3& dimensions) {
    RoadGenerator::SetupPositionAndSize(position, dimensions);
    // The exchange empties the member list, so the pair count below starts from zero.
    for (const Ref<GameObject>& prop : std::exchange(m_SpawnedScenery, {}))
        DestroyImmediate(prop);

    // A road no longer than m_SafeZone gets no props.
    for (float z = 0; z < dimensions.z - m_SafeZone;) {
        // The list holds two props for each pair. The limit stops tiny radii from flooding the
        // scene: 0.01 along 100 m would make some 5000 pairs.
        if (m_SpawnedScenery.size() / 2 >= kMostProps)
            throw std::invalid_argument(
                fmt::format("{}the props' SafeZoneRadius lays more than {} pairs of them along a road of {} m",
                            ReadAt(), kMostProps, dimensions.z));
        const SceneryObject& left = GetRandomScenery();
        // Only the left prop's flag counts, so an asymmetric one may still stand opposite a
        // symmetric one.
        const SceneryObject& right = left.IsSymmetric ? left : GetRandomScenery();
        PlaceProp(left, -1, dimensions.x, z);
        PlaceProp(right, 1, dimensions.x, z);
        // The larger radius moves both sides on, so neither prop's zone reaches into the next
        // pair's: radii of 2 and 3 advance z by 6.
        z += 2 * std::max(left.SafeZoneRadius, right.SafeZoneRadius);
    }
}

const SceneryObject& RoadGeneratorAdvanced::GetRandomScenery() const {
    return m_Scenery.at(Random().Range(0, static_cast<int>(m_Scenery.size())));
}

void RoadGeneratorAdvanced::PlaceProp(const SceneryObject& prop, float side, float roadWidth, float z) {
    const Ref<GameObject> copy = Instantiate(prop.Prefab, GetTransform());
    // For a road 8 m wide and a prop 2 m wide this is 4 + 1 + 0.5, so x is 5.5 on the right and
    // -5.5 on the left.
    const float x = side * (roadWidth / 2 + prop.Width / 2 + kVerge);
    copy->GetTransform()->SetPosition({x, m_SceneryYPosition, z + prop.SafeZoneRadius});
    m_SpawnedScenery.push_back(copy);
}

} // namespace Gameplay
