/*
 * Holds a level's sizes to workable ranges. Fields lists the values under their stored names, and
 * OnAfterDeserialize tests them through RequireWithin. The road and the bonus stage come first,
 * because the limits of most offsets are worked out from them.
 */
#include "game/gameplay/level/level_dimensions.h"

#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Gameplay {
namespace {
/// Some twenty times the shipped road of 260 m, and wide enough for a crowd.
constexpr float kLongestRoad = 5000;
constexpr float kLongestBonusStage = 1000;
// Also the least length of the road and of the bonus stage, since both z sizes are tested against
// it.
constexpr float kNarrowestRoad = 2;
constexpr float kWidestRoad = 100;
/// What the player keeps of the road's width, less its margins.
constexpr float kLeastPlayerHalfWidth = 0.5f;
} // namespace

void LevelDimensions::Fields(FieldList& fields) {
    fields.Add("RoadSize", RoadSize);
    fields.Add("BonusStageSize", BonusStageSize);
    fields.Add("PlayerStartOffset", PlayerStartOffset);
    fields.Add("LevelContentStartOffset", LevelContentStartOffset);
    fields.Add("PlayerEdgeSafeOffset", PlayerEdgeSafeOffset);
    fields.Add("FinalGuyStandingOffset", FinalGuyStandingOffset);
    fields.Add("FinalGuyFlyEndOffset", FinalGuyFlyEndOffset);
    fields.Add("BonusStartSpawnOffset", BonusStartSpawnOffset);
    fields.Add("BonusEndSpawnOffset", BonusEndSpawnOffset);
    fields.Add("EnemyEdgeSafeOffset", EnemyEdgeSafeOffset);
}

void LevelDimensions::OnAfterDeserialize() const {
    RequireWithin("RoadSize x", RoadSize.x, kNarrowestRoad, kWidestRoad);
    RequireWithin("RoadSize z", RoadSize.z, kNarrowestRoad, kLongestRoad);
    RequireWithin("BonusStageSize x", BonusStageSize.x, kNarrowestRoad, kWidestRoad);
    RequireWithin("BonusStageSize z", BonusStageSize.z, kNarrowestRoad, kLongestBonusStage);
    // The width has passed its own test by now, so the upper limit cannot fall below 0: the
    // narrowest road of 2 m gives 1 - 0.5 = 0.5. The default road of 8 m allows up to 3.5.
    RequireWithin("PlayerEdgeSafeOffset", PlayerEdgeSafeOffset, 0.0f, RoadHalfWidth() - kLeastPlayerHalfWidth);
    RequireWithin("PlayerStartOffset", PlayerStartOffset, 0.0f, RoadLength());
    RequireWithin("LevelContentStartOffset", LevelContentStartOffset, 0.0f, RoadLength());
    RequireWithin("BonusStartSpawnOffset", BonusStartSpawnOffset, 0.0f, BonusLength());
    RequireWithin("BonusEndSpawnOffset", BonusEndSpawnOffset, 0.0f, BonusLength());
    RequireWithin("FinalGuyStandingOffset", FinalGuyStandingOffset, 0.0f, BonusLength());
    // This offset is taken from the platform row, whose length is not among these sizes, so the
    // limit is a fixed one.
    RequireWithin("FinalGuyFlyEndOffset", FinalGuyFlyEndOffset, 0.0f, kLongestBonusStage);
}

} // namespace Gameplay
