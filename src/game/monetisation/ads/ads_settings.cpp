/*
 * Ties the ad settings to the string keys under which they are listed for serialization, adding
 * the base class's fields ahead of its own.
 */
#include "game/monetisation/ads/ads_settings.h"

#include "engine/serialization/codecs.h"

namespace Orvalis::Game::Ads {

void AdsSettings::Fields(Engine::FieldList& fields) {
    SettingObject::Fields(fields);
    // Each key is spelled out apart from its member, so a member can be renamed freely, while data
    // written under an old key needs that key kept.
    fields.Add("AdsEnabled", AdsEnabled);
    fields.Add("InterstitialsEnabled", InterstitialsEnabled);
    fields.Add("RewardedVideoEnabled", RewardedVideoEnabled);
    fields.Add("BannerEnabled", BannerEnabled);
    fields.Add("OfferwallEnabled", OfferwallEnabled);
    fields.Add("DebugMode", DebugMode);
    fields.Add("PlacementOfferWallDefault", PlacementOfferWallDefault);
    fields.Add("AppKeyAndroid", AppKeyAndroid);
    fields.Add("TapJoySDKKeyAndroid", TapJoySDKKeyAndroid);
    fields.Add("AppKey_iOS", AppKey_iOS);
    fields.Add("TapJoySDKKey_iOS", TapJoySDKKey_iOS);
    fields.Add("AdmobId", AdmobId);
    fields.Add("Admob_iOS", Admob_iOS);
    fields.Add("CheckBuild", CheckBuild);
    fields.Add("TestOfferwallCredits", TestOfferwallCredits);
}

} // namespace Orvalis::Game::Ads
