/*
 * Checks the shipped settings as a whole, and the rules by which the settings code picks levels
 * and refuses empty tables. The fixture registers the game's types first, and each test then loads
 * the shipped catalogue, builds a collection in memory or adds an asset of its own.
 */
#include "engine/assets/assets.h"
#include "framework/audio/audio_system_settings.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/screen_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/game_types.h"
#include "game/monetisation/ads/ads_settings.h"
#include "support/engine_test.h"

#include <memory>
#include <string>

using namespace Engine;
using namespace Quenwick::Settings;
using namespace Settings;
using namespace testing;

namespace {

class Catalogue : public Testing::EngineTest {
protected:
    // Must come before any settings are loaded, since the assets name their types.
    Catalogue() { Orvalis::Game::RegisterGameTypes(); }
};

// IDs resolve lazily, so nothing else would notice a mistyped one before a player gets there.
TEST_F(Catalogue, TheShippedIdsAreUniqueAndEveryOneResolves) {
    SettingIndex everything;
    // The index is not looked at afterwards, so a repeated ID shows only by the registration
    // itself failing.
    SettingsManager::LoadSetting(0)->RegisterSubChild(everything);

    const auto general = SettingsManager::GeneralSettings();
    EXPECT_TRUE(general->StartingCharacterID.IsValid());
    EXPECT_TRUE(general->MapSceneId.IsValid());
    EXPECT_TRUE(general->FightScreenId.IsValid());
    for (const CharacterSkinSetting& skin : general->CharacterSkins)
        EXPECT_TRUE(skin.CharacterID.IsValid());

    // Both level lists are checked as well as the enemies and objects inside each level; the
    // level's name is printed because the ID alone would not lead to the asset.
    const auto levels = SettingsManager::LevelSettings();
    for (const auto& list : {levels->InitialLevelList, levels->EndlesLevelList})
        EXPECT_THAT(list, Each(Property(&LevelSettingsID::IsValid, true)));
    for (const auto& level : levels->Children()) {
        for (const LevelEnemy& enemy : level->Enemies)
            EXPECT_TRUE(enemy.EnemyID.IsValid()) << level->Name();
        for (const LevelGameplayObject& object : level->GameplayObjects)
            EXPECT_TRUE(object.GameObjectID.IsValid()) << level->Name();
    }
    for (const auto& theme : SettingsManager::LevelThemeSettings()->Children())
        EXPECT_TRUE(theme->FinalGuyID.IsValid()) << theme->Name();
}

TEST_F(Catalogue, TheSettingsMarkedForTheLocatorAreFoundByType) {
    SettingsManager::LoadSetting(0);
    EXPECT_EQ(SettingsManager::Get<ScreenSettings>(), SettingsManager::ScreenSettings());
    EXPECT_EQ(SettingsManager::Get<Music::AudioSystemSettings>(), SettingsManager::AudioSettings());
    EXPECT_EQ(SettingsManager::Get<Orvalis::Game::Ads::AdsSettings>(), SettingsManager::AdsSettings());
    EXPECT_EQ(SettingsManager::Get<LevelSettingsCollection>(), SettingsManager::LevelSettings());
    // General settings are loaded but not marked for the locator, so the lookup by type has to
    // come back empty.
    EXPECT_FALSE(SettingsManager::Get<GeneralSettings>());
}

// The three results are the index within a list, that list's length and the round, where 0 is the
// initial list.
TEST_F(Catalogue, TheEndlessListFollowsTheInitialOneAndRepeats) {
    const auto levels = std::make_shared<LevelSettingsCollection>();
    levels->InitialLevelList.resize(5);
    levels->EndlesLevelList.resize(10);

    EXPECT_THAT(levels->GetLevelIndexAndCount(4), FieldsAre(4, 5, 0));
    EXPECT_THAT(levels->GetLevelIndexAndCount(5), FieldsAre(0, 10, 1));
    // 27 less the 5 initial levels is 22. In a list of 10 that is index 2 after two full passes,
    // hence round 3.
    EXPECT_THAT(levels->GetLevelIndexAndCount(27), FieldsAre(2, 10, 3));
    // A negative number falls back to the first level. Comparing addresses shows that the very
    // element of the list is returned, not an equal one; all of them are equal here.
    EXPECT_EQ(&levels->GetLevel(-1), &levels->InitialLevelList.front());
    EXPECT_EQ(&levels->GetLevel(15), &levels->EndlesLevelList.front());
}

TEST_F(Catalogue, AnEmptyLevelListOrTierTableIsAnErrorOfItsFile) {
    for (const std::string type : {"LevelSettingsCollection", "GeneralSettings"}) {
        AddAsset(type, R"({"ID": "Empty----------------A", "type": ")" + type + "\"}");
        // The message must name the asset's file, so that whoever edits the settings knows where
        // to look.
        EXPECT_THAT([&] { Assets::Load(type); },
                    ThrowsMessage<JsonError>(AllOf(HasSubstr(type + ".json"), HasSubstr("at least one"))));
    }
}

} // namespace
