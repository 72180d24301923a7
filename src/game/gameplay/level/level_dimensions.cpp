#include "game/gameplay/level/level_dimensions.h"

#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Gameplay {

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

} // namespace Gameplay
