/*
 * Reads what an enemy kind looks like, pays and needs in the cache, then checks the numbers once
 * they are read.
 */
#include "game/data/settings/enemy_settings.h"

#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Settings {

void EnemySettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("Prefab", Prefab);
    fields.Add("CoinsForSlap", CoinsForSlap);
    fields.Add("CoinsForKill", CoinsForKill);
    fields.Add("CacheInitAllocCount", CacheInitAllocCount);
}

void EnemySettings::OnAfterDeserialize() {
    SettingObject::OnAfterDeserialize();
    // Each check passes the field's name along with its limits, and none of the three numbers may
    // be negative.
    RequireWithin("CacheInitAllocCount", CacheInitAllocCount, 0, kMostCachedCopies);
    RequireWithin("CoinsForSlap", CoinsForSlap, 0, kMostCoinsPerEnemy);
    RequireWithin("CoinsForKill", CoinsForKill, 0, kMostCoinsPerEnemy);
}

} // namespace Settings
