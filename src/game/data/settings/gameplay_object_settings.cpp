/*
 * Reads a road object's prefab, cache size and extent, and refuses values that cannot be used.
 */
#include "game/data/settings/gameplay_object_settings.h"

#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"
#include "game/data/settings/enemy_settings.h"

#include <stdexcept>

using namespace Engine;

namespace Settings {

void GameplayObjectSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("Prefab", Prefab);
    fields.Add("CacheInitAllocCount", CacheInitAllocCount);
    fields.Add("RndX", RndX);
    fields.Add("Width", Width);
    fields.Add("Depth", Depth);
}

void GameplayObjectSettings::OnAfterDeserialize() {
    SettingObject::OnAfterDeserialize();
    // Zero is allowed, so an object may take up no length of the road.
    if (Depth < 0)
        throw std::invalid_argument("Depth must not be negative");
    // The limit is the one that enemy kinds have, hence the include of their settings.
    RequireWithin("CacheInitAllocCount", CacheInitAllocCount, 0, kMostCachedCopies);
}

} // namespace Settings
