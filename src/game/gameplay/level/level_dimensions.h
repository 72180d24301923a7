#pragma once

#include "engine/math/math.h"

namespace Engine {
class FieldList;
}

namespace Gameplay {

/// The sizes of a level: the road from z = 0, then the bonus stage, then the row of platforms.
struct LevelDimensions {
    void Fields(Engine::FieldList& fields);
    /// Refuses sizes that leave no road to run on, or one that a run could not cross; docs/assets.md has the ranges.
    void OnAfterDeserialize() const;

    float RoadLength() const { return RoadSize.z; }
    float RoadHalfWidth() const { return RoadSize.x * 0.5f; }
    /// The farthest that the player may stand from the middle of the road.
    float RoadPlayerHalfWidth() const { return RoadHalfWidth() - PlayerEdgeSafeOffset; }
    float BonusLength() const { return BonusStageSize.z; }
    float PlatformRowStart() const { return RoadLength() + BonusLength(); }
    Engine::Vector3 FinalGuyPosition() const { return {0, 0, PlatformRowStart() - FinalGuyStandingOffset}; }

    Engine::Vector3 RoadSize{8, 1, 200};
    Engine::Vector3 BonusStageSize{16, 1, 55};
    float PlayerStartOffset = 8;
    float LevelContentStartOffset = 15;
    float PlayerEdgeSafeOffset = 0.3f;
    float FinalGuyStandingOffset = 0.5f;
    /// What the longest throw leaves of the platform row.
    float FinalGuyFlyEndOffset = 2;
    float BonusStartSpawnOffset = 8;
    float BonusEndSpawnOffset = 8;
    float EnemyEdgeSafeOffset = 0.6f;
};

} // namespace Gameplay
