#pragma once

#include "framework/settings/settings_collection.h"

#include <string>

namespace Orvalis::Game::Analytics {

/// The game's account with the attribution service.
struct AppsFlyerSettings final : Quenwick::Settings::SettingObject {
    std::string AppKey;
    std::string AppleId;

    void Fields(Engine::FieldList& fields) override;
};

/// An account with a service that has no backend.
struct DeltaDnaSettings final : Quenwick::Settings::SettingObject {
    std::string DevKey;
    std::string LiveKey;
    std::string CollectUrl;
    std::string EngageUrl;
    bool LiveEnv = false;

    void Fields(Engine::FieldList& fields) override;
};

class AnalyticsSettingsCollection final : public Quenwick::Settings::SettingsCollection<> {
public:
    Engine::Ref<AppsFlyerSettings> AppsFlyer;

private:
    void OnInitialize() override { AppsFlyer = ConstructSettings<AppsFlyerSettings>("AppsFlyerSettings"); }
};

} // namespace Orvalis::Game::Analytics
