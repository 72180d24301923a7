#pragma once

#include "framework/settings/setting_object.h"

#include <string>

namespace Orvalis::Game::Ads {

struct AdsSettings final : Quenwick::Settings::SettingObject, Quenwick::Settings::ILocatorSettings {
    /// The master switch.
    bool AdsEnabled = false;
    bool InterstitialsEnabled = false;
    bool RewardedVideoEnabled = false;
    bool BannerEnabled = false;
    bool OfferwallEnabled = false;
    /// Has the ad network log what it does.
    bool DebugMode = false;

    std::string PlacementOfferWallDefault = "DefaultOfferWall";
    /// The game's keys at the ad network and at the offerwall network.
    std::string AppKeyAndroid;
    std::string TapJoySDKKeyAndroid;

    // For other platforms and for build tools. The game reads none of these.
    std::string AppKey_iOS;
    std::string TapJoySDKKey_iOS;
    std::string AdmobId;
    std::string Admob_iOS;
    bool CheckBuild = false;
    bool TestOfferwallCredits = false;

    void Fields(Engine::FieldList& fields) override;
};

} // namespace Orvalis::Game::Ads
