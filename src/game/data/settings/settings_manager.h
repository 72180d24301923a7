/*
 * Gives static, typed access to the game's settings. Construct stores each object in a global slot
 * chosen by its type, and the accessor for that type reads the same slot, so a caller needs no
 * manager instance. The type is the only link between the two sides.
 */
#pragma once

#include "engine/core/globals.h"
#include "framework/settings/base_settings_manager.h"

#include <string>

namespace Demo::Purchasing {
// The settings types are only declared here, which keeps their headers out of the files that
// include this one. Code that uses the object behind a Ref must include the type's own header.
class ProductSettingsCollection;
}

namespace Music {
class AudioSystemSettings;
}

namespace Orvalis::Framework::Tutorials::Settings {
class TutorialSettingsCollection;
}

namespace Orvalis::Game::Ads {
struct AdsSettings;
}

namespace Orvalis::Game::Analytics {
class AnalyticsSettingsCollection;
}

namespace Orvalis::Game::Notifications {
class NotificationSettings;
}

namespace Orvalis::Settings::GameLoop {
class SceneSettingsCollection;
}

namespace Settings {
class EnemySettingsCollection;
class GameplayObjectSettingsCollection;
class LevelSettingsCollection;
class LevelThemeSettingsCollection;
class PlayerCharacterSettingsCollection;
} // namespace Settings

namespace Quenwick::Settings {

struct GeneralSettings;
class ScreenSettings;

namespace Quests {
class QuestSettingsCollection;
}

/// The game's catalogue of settings. Each accessor gives a `Ref`, which is false while the tree is not loaded.
class SettingsManager final : public BaseSettingsManager {
    // Returns the slot itself and not a copy, because Construct assigns through it.
    template <class T>
    static Engine::Ref<T>& Child() {
        // A local class of a function template is a distinct type for each T, so Global gives each
        // settings type a slot of its own although all of them are called Slot.
        struct Slot {
            Engine::Ref<T> Child;
        };
        return Engine::Global<Slot>().Child;
    }

public:
    // Plain auto drops the reference, so the caller gets a copy of the Ref and cannot change the
    // slot through it.
    static auto GeneralSettings() { return Child<Settings::GeneralSettings>(); }
    static auto ScreenSettings() { return Child<Settings::ScreenSettings>(); }
    static auto AudioSettings() { return Child<Music::AudioSystemSettings>(); }
    static auto NotificationSettings() { return Child<Orvalis::Game::Notifications::NotificationSettings>(); }
    static auto QuestSettings() { return Child<Quests::QuestSettingsCollection>(); }
    static auto ShopSettings() { return Child<Demo::Purchasing::ProductSettingsCollection>(); }
    static auto AdsSettings() { return Child<Orvalis::Game::Ads::AdsSettings>(); }
    static auto AnalyticsSettings() { return Child<Orvalis::Game::Analytics::AnalyticsSettingsCollection>(); }
    static auto TutorialSettings() { return Child<Framework::Tutorials::Settings::TutorialSettingsCollection>(); }
    static auto SceneSettings() { return Child<Orvalis::Settings::GameLoop::SceneSettingsCollection>(); }
    // A bare Settings:: would mean Quenwick::Settings here, so the types of the global Settings
    // namespace need the leading colons.
    static auto PlayerCharacterSettings() { return Child<::Settings::PlayerCharacterSettingsCollection>(); }
    static auto EnemySettingsCollection() { return Child<::Settings::EnemySettingsCollection>(); }
    static auto GameplayObjectSettingsCollection() { return Child<::Settings::GameplayObjectSettingsCollection>(); }
    static auto LevelSettings() { return Child<::Settings::LevelSettingsCollection>(); }
    static auto LevelThemeSettings() { return Child<::Settings::LevelThemeSettingsCollection>(); }

private:
    void OnInitialize() override;

    template <class T>
    void Construct(const std::string& name) {
        // If ConstructSettings throws, the assignment is not reached and the slot keeps what it
        // held.
        Child<T>() = ConstructSettings<T>(name);
    }
};

void RegisterCatalogueTypes();

} // namespace Quenwick::Settings
