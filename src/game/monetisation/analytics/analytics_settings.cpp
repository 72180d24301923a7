/*
 * Lists the fields of the two analytics accounts by name for the engine's serialization.
 */
#include "game/monetisation/analytics/analytics_settings.h"

#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Orvalis::Game::Analytics {

void AppsFlyerSettings::Fields(FieldList& fields) {
    // The fields of the base come first and the account's own follow.
    SettingObject::Fields(fields);
    fields.Add("AppKey", AppKey);
    fields.Add("AppleId", AppleId);
}

void DeltaDnaSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("DevKey", DevKey);
    fields.Add("LiveKey", LiveKey);
    fields.Add("CollectUrl", CollectUrl);
    fields.Add("EngageUrl", EngageUrl);
    fields.Add("LiveEnv", LiveEnv);
}

} // namespace Orvalis::Game::Analytics
