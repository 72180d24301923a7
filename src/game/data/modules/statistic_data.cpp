/*
 * Adds the session count and the total session time to the field list through which they are
 * serialized.
 */
#include "game/data/modules/statistic_data.h"

#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Quenwick::User::DataModules {

void StatisticData::Fields(FieldList& fields) {
    fields.Add("SessionCount", SessionCount);
    fields.Add("SessionTotalTime", SessionTotalTime);
}

} // namespace Quenwick::User::DataModules
