/*
 * Spends gold and videos on upgrades and skins in the main menu, and checks what is bought, saved,
 * worn and drawn. The fixtures start the game, set the balance to just below or exactly at a
 * price, and press the real buttons. Restarting shows what the save has kept, while changes to the
 * loaded settings, such as a longer skin list, have to be made again afterwards. One fixture draws
 * offscreen to read the colour of a card, and the skin tests also measure how far the masks let a
 * tile be seen.
 */
#include "app/launch.h"
#include "engine/assets/asset_files.h"
#include "engine/core/globals.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/textures/bitmap.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/gui/skins/skin_button_widget.h"
#include "outside/ads/local_ad_mediation.h"
#include "support/play_test.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Engine;
using Gui::Widgets::SkinButtonWidget;
using Quenwick::Settings::SettingsManager;
using Settings::CharacterSkinSetting;
using testing::ElementsAre;

namespace {

class SpendingTest : public Testing::PlayTest {
protected:
    SpendingTest() { Restart(); }

    // Ends the game and starts it from its save. Quit may also be called when no game is running,
    // as the constructor does.
    void Restart() {
        Quit();
        Play("wait:MainMenuScreen state:Ready");
    }
};

class UpgradesTest : public SpendingTest {
protected:
    // Leaves out temporary additions, so that the number changes just with tiers that are really
    // owned.
    int Tier() { return Common().KickForceTier()->GetCurrentTierIndex(/*includingTempAddition=*/false); }
    void Buy() { Play("tap:UpdateKickForceWidget.m_UpdateButton"); }

    bool CardShows(std::string_view name) {
        // The search starts from the kick card, so a part of the same name on another card is not
        // mistaken for this one.
        return Find<Transform>("KickForce")->FindNearest(name).at(0)->GetGameObject()->IsActiveSelf();
    }

    // Buys with gold until the track asks for a video. With 3 free upgrades and 2 more until the
    // lock, i runs from 1 to 4, which makes four purchases. A failed assertion here leaves this
    // helper but not the test that called it.
    void BuyUntilLocked() {
        Common().AddCoins(100'000);
        const auto settings = SettingsManager::GeneralSettings();
        for (int i = 1; i < settings->AdLockFreeUpgrades + settings->UnlockCountUntilAdLock; ++i)
            Buy();
        ASSERT_TRUE(Common().IsTierAdBlocked(*Common().KickForceTier()));
    }
};

TEST_F(UpgradesTest, ACardSellsItsOwnTrackOnceTheGoldIsThere) {
    // The price is read before the purchase, since GetNextTier moves on with the tier.
    const auto cost = Common().KickForceTier()->GetNextTier().Cost;
    Common().AddCoins(cost - 1);
    Buy();
    EXPECT_EQ(Tier(), 0);
    EXPECT_EQ(Game().TopScreenName(), "MainMenuScreen") << "a press on a grey card must not start the run";

    // The exact price is enough, and the balance of zero after the restart shows that payment and
    // tier were both saved.
    Common().AddCoins(1);
    Buy();
    Restart();
    EXPECT_EQ(Tier(), 1);
    EXPECT_EQ(Common().Coins(), 0);

    Common().AddCoins(100'000);
    // Each track has to move by its own presses alone: one for the multiplier and two for the
    // speed.
    for (const std::string track : {"MaxMultiplier", "RunSpeed", "RunSpeed"})
        Play("tap:Update" + track + "Widget.m_UpdateButton");
    EXPECT_EQ(Common().MaxMultiplierTier()->GetCurrentTierIndex(/*includingTempAddition=*/false), 1);
    EXPECT_EQ(Common().RunSpeedTier()->GetCurrentTierIndex(/*includingTempAddition=*/false), 2);
}

TEST_F(UpgradesTest, OnlyAWholeVideoOpensTheLockAndItsTierIsFree) {
    BuyUntilLocked();
    EXPECT_TRUE(CardShows("ForVideo") && !CardShows("ForGold"));
    const int tier = Tier();
    const auto coins = Common().Coins();

    Buy();
    // A skipped video leaves the lock closed and the tier as it was.
    Play("ad:skip");
    EXPECT_EQ(Tier(), tier);

    Buy();
    Play("ad:watch");
    EXPECT_EQ(Tier(), tier + 1);
    // The tier from the video costs nothing, although there is gold on the account.
    EXPECT_EQ(Common().Coins(), coins);
    // The video opened the lock as well: the next tier is for sale for gold again.
    EXPECT_TRUE(CardShows("ForGold") && !CardShows("ForVideo"));
}

TEST_F(UpgradesTest, APressWhileTheVideoIsOnItsWayBuysNothing) {
    BuyUntilLocked();
    const int tier = Tier();
    auto& network = dynamic_cast<Outside::LocalAdMediation&>(Installed<Outside::IAdMediation>());
    network.SetStalled(true);
    Buy();
    // The second press comes while the first video is still awaited. One watched video then has to
    // give one tier and not two.
    Buy();
    Play("seconds:0.5");
    EXPECT_EQ(Tier(), tier) << "a tier without a video";
    network.SetStalled(false);
    Play("ad:watch");
    EXPECT_EQ(Tier(), tier + 1);
}

TEST_F(UpgradesTest, WithoutVideosALockedTrackSellsForGoldUpToItsLastTier) {
    dynamic_cast<Outside::LocalAdMediation&>(Installed<Outside::IAdMediation>()).SetHasVideos(false);
    BuyUntilLocked();
    // The track still counts as blocked, as the helper has just asserted, but the card offers gold
    // because there is no video to show.
    EXPECT_TRUE(CardShows("ForGold"));

    const int tierCount = Common().KickForceTier()->GetTierSettings().GetTierCount();
    // Buys the rest of the track: at tier 4 of 10, i runs from 5 to 9 and the five purchases end
    // at index 9, the last one.
    for (int i = Tier() + 1; i < tierCount; ++i)
        Buy();
    EXPECT_TRUE(CardShows("Complete") && !CardShows("ForGold") && !CardShows("ForVideo"));
}

class DrawnCardTest : public Testing::PlayTest {
protected:
    DrawnCardTest() {
        // The test reads pixels, so the game has to draw, and this must be chosen before Play
        // launches it.
        m_Options.Launch.Output = App::Output::Offscreen;
        Play("wait:MainMenuScreen state:Ready seconds:0.5"); // the cards grow into place
    }

    /// How far the kick card's own colour, beside its picture, lies from grey.
    int Colorfulness() {
        // Lets a few frames pass, so that the screenshot shows the card after the latest change of
        // the balance.
        Play("seconds:0.1");
        // A tenth of the way across and halfway up, to stay beside the picture.
        const Vector2 point = Ui::ScreenRect(RectTransformOf(*Find<Transform>("KickForce"))).At({0.1f, 0.5f});
        const Pixel pixel = Graphics::Screenshot().At(static_cast<int>(point.x), static_cast<int>(point.y));
        return std::abs(pixel.R - pixel.G) + std::abs(pixel.G - pixel.B) + std::abs(pixel.B - pixel.R);
    }
};

TEST_F(DrawnCardTest, ACardIsDrawnGreyUntilItsTierIsWithinReach) {
    const auto cost = Common().KickForceTier()->GetNextTier().Cost;
    Common().AddCoins(cost - 1);
    // The small margin allows for a slight tint in the grey.
    EXPECT_LT(Colorfulness(), 12);

    Common().AddCoins(1);
    EXPECT_GT(Colorfulness(), 150) << "the card must show its own colour again";
    Common().AddCoins(-1);
    EXPECT_LT(Colorfulness(), 12);
}

class SkinsTest : public SpendingTest {
protected:
    /// The shipped list runs from the free skin to the dearest.
    static CharacterSkinSetting& Skin(int index) {
        return SettingsManager::GeneralSettings()->CharacterSkins.at(index);
    }

    void Open() { Play("tap:m_SkinSelection wait:SkinSelectionScreen"); }
    void Buy() { Play("tap:m_BuyButton seconds:1 state:Ready"); }
    // Needs the skin screen on top, and collects its tiles anew at each call.
    auto Tiles() { return Game().TopScreen()->GetComponentsInChildren<SkinButtonWidget>(); }
    // Asks the player object and not the save. The two differ when another character stands in for
    // the chosen one.
    bool Wears(int index) {
        return Game().Service<Gameplay::PlayerController>()->CharacterSettings() ==
               Skin(index).CharacterID.GetSettings();
    }

    std::vector<int> SelectedTiles() {
        std::vector<int> selected;
        const auto tiles = Tiles();
        for (int i = 0; i < std::ssize(tiles); ++i) {
            // A selected tile is drawn larger than the others. Returning a list lets a test notice
            // that none is selected, or more than one.
            if (tiles[i]->GetTransform()->LocalScale().x > 1)
                selected.push_back(i);
        }
        return selected;
    }

    void Select(int tile) {
        Game().Tap(Tiles().at(tile));
        Play("seconds:1 state:Ready");
    }

    /// Copies of the shipped skins but the dearest, up to that many tiles, with the dearest moved after them: the last
    /// tile is the only one of its character.
    /// Makes the list `count` long from the shipped skins and copies of them, with the dearest last.
    static void SetSkinCount(std::size_t count) {
        auto& skins = SettingsManager::GeneralSettings()->CharacterSkins;
        // Copied, because the assignment below overwrites the list that these come from.
        const std::vector<CharacterSkinSetting> others(skins.begin(), skins.end() - 1);
        const CharacterSkinSetting dearest = skins.back();
        // With six skins, a count of 8 takes the five cheaper ones, adds copies of the first two
        // and ends with the dearest. A count of 4 takes just three of them. The count must be at
        // least 1, as count - 1 is unsigned.
        skins.assign(others.begin(), others.begin() + std::min(others.size(), count - 1));
        for (int i = 0; skins.size() < count - 1; ++i) {
            CharacterSkinSetting copy = others.at(i % others.size());
            // Tiles are placed by Order. With the value of its original a copy could land among
            // the shipped tiles instead of after them.
            copy.Order = 100 + i;
            skins.push_back(copy);
        }
        skins.push_back(dearest);
        skins.back().Order = 1000;
    }
};

TEST_F(SkinsTest, ABoughtSkinIsWornAndKept) {
    Common().AddCoins(Skin(1).Price - 1);
    Open();
    Buy();
    // One coin is missing, so neither the buy button nor a tap on the locked tile may change what
    // is worn.
    Select(1);
    EXPECT_TRUE(Wears(0));

    Common().AddCoins(1);
    Buy();
    EXPECT_TRUE(Wears(1));
    EXPECT_THAT(SelectedTiles(), ElementsAre(1));
    // The button has moved on to the next skin and its price.
    EXPECT_EQ(Find<Text>("Price")->GetText(), std::to_string(Skin(2).Price));
    EXPECT_EQ(Game().Service<Gameplay::GameplayDirector>()->ThemeSettingsID(),
              Skin(1).CharacterID.GetSettings()->CharacterThemeID);

    Restart();
    EXPECT_TRUE(Wears(1));
    EXPECT_EQ(Common().Coins(), 0);
    Open();
    Select(0);
    EXPECT_TRUE(Wears(0));
    EXPECT_THAT(SelectedTiles(), ElementsAre(0));
    Play("tap:m_CloseButton wait:MainMenuScreen");
}

/// What can be seen of an element: its rectangle, cut by the masks above it.
Rect VisiblePart(const Component& element) {
    // Starts from the whole rectangle and climbs through the parents, keeping what each mask
    // leaves. A mask on the element itself is not counted, and an element scrolled out of view
    // ends up empty.
    Rect visible = Ui::ScreenRect(RectTransformOf(element));
    for (Ref<Transform> above = element.GetTransform()->Parent(); above; above = above->Parent()) {
        if (above->GetComponent<RectMask>())
            visible = visible.Intersection(Ui::ScreenRect(RectTransformOf(*above)));
    }
    return visible;
}

TEST_F(SkinsTest, TilesBeyondTwoRowsScrollWithinTheSheetAndClearOfTheBuyButton) {
    const auto isWhole = [](const Ref<SkinButtonWidget>& tile) {
        return VisiblePart(*tile) == Ui::ScreenRect(RectTransformOf(*tile));
    };
    // Two rows hold six tiles, so the first count fits and the others have to scroll.
    for (const std::size_t count : {6, 8, 14}) {
        SCOPED_TRACE(count);
        Quit();
        // Removed while no game runs, so that the skins unlocked in the round before are not
        // loaded again.
        std::filesystem::remove_all(Folder() / "LocalStorage");
        Restart();
        // Has to come before the screen opens, since the tiles are made from this list.
        SetSkinCount(count);
        const CharacterSkinSetting last = Skin(static_cast<int>(count) - 1);
        Common().AddCoins(last.Price);
        for (const CharacterSkinSetting& skin : SettingsManager::GeneralSettings()->CharacterSkins) {
            // Everything but the last character is unlocked for free, which leaves the last tile
            // as the one to buy. Copies share the character of their original and are covered by
            // the same comparison.
            if (skin.CharacterID != last.CharacterID)
                Common().AddUnlockedCharacters({skin.CharacterID});
        }
        Open();
        const auto tiles = Tiles();
        ASSERT_EQ(tiles.size(), count);
        ASSERT_EQ(tiles.back()->CharacterSettingsID(), last.CharacterID);

        const Rect sheet = Ui::ScreenRect(RectTransformOf(*Find<Transform>("Sheet")));
        const Rect buy = Ui::ScreenRect(RectTransformOf(*Find<Button>("Buy")));
        for (int i = 0; i < std::ssize(tiles); ++i) {
            const Rect visible = VisiblePart(*tiles[i]);
            EXPECT_TRUE(visible.Intersection(buy).IsEmpty()) << i;
            // Cutting by the sheet takes nothing away, so no visible part of the tile lies outside
            // it.
            EXPECT_EQ(visible.Intersection(sheet), visible) << i;
        }
        EXPECT_EQ(isWhole(tiles.back()), count <= 6);
        if (count > 6)
            EXPECT_GT(VisiblePart(*tiles[6]).Height, 20) << "the row below shows its top, to say that there is more";

        // The wheel acts on what is under the pointer, which therefore has to be over the sheet
        // first.
        Input::Inject(PointerMoveEvent{sheet.Center()});
        Game().RunUntil(
            [&] {
                // A negative notch scrolls towards the end of the list and a positive one back to
                // its start.
                Input::Inject(WheelEvent{-1});
                return isWhole(tiles.back());
            },
            "the last tile to scroll into view");
        Game().RunUntil(
            [&] {
                Input::Inject(WheelEvent{1});
                return isWhole(tiles.front());
            },
            "the first tile to scroll back into view");

        // The bought tile comes into view before it plays its unlock, and the screen opens on what is worn.
        Play("tap:m_BuyButton seconds:0.1");
        EXPECT_TRUE(isWhole(tiles.back())) << "while its unlock plays";
        Play("seconds:1 state:Ready");
        EXPECT_TRUE(Wears(static_cast<int>(count) - 1));
        EXPECT_THAT(SelectedTiles(), ElementsAre(count - 1));
        EXPECT_TRUE(isWhole(tiles.back()));

        Restart();
        // The restart loaded the shipped settings again, and without this the saved skin would not
        // be at the expected place in a longer list.
        SetSkinCount(count);
        Open();
        EXPECT_THAT(SelectedTiles(), ElementsAre(count - 1));
        EXPECT_TRUE(isWhole(Tiles().back())) << "at opening";
        // With more than six tiles, opening at the last one has scrolled the first out of full
        // view.
        EXPECT_EQ(isWhole(Tiles().front()), count <= 6);
    }
}

TEST_F(SkinsTest, ASkinWithoutATileIsStillSoldAndWorn) {
    SettingsManager::GeneralSettings()->CharacterSkins.resize(3);
    // A disabled skin gets no tile. Together with the order of -1 below, the tiles are skin 2 and
    // then skin 0.
    Skin(1).Enabled = false;
    Skin(2).Order = -1;
    Common().AddCoins(100'000);
    Open();
    ASSERT_EQ(Tiles().size(), 2u);
    EXPECT_EQ(Tiles()[0]->CharacterSettingsID(), Skin(2).CharacterID);

    Buy();
    // Skin 1 is sold first although skin 2 has the first tile, so the sale does not follow the
    // tiles.
    EXPECT_TRUE(Wears(1));
    EXPECT_THAT(SelectedTiles(), testing::IsEmpty());
    Buy();
    EXPECT_FALSE(Find<Button>("Buy")->IsActiveAndEnabled()) << "nothing is left to buy";
}

// The starting character stands in for a worn skin whose settings are gone. Its tile is the one selected, and a tap
// on it changes nothing: the save goes on naming the skin that the player chose.
TEST_F(SkinsTest, TheStartingSkinIsSelectedWhileItStandsInForOneWhoseSettingsAreGone) {
    // Kept now, because the settings that it is read from are left out of the list below.
    const auto surfer = Skin(1).CharacterID.GetID();
    Common().AddCoins(Skin(1).Price);
    Open();
    Buy();
    ASSERT_TRUE(Wears(1));
    Quit();

    Game();
    // Replaces the list of characters by one that lacks the skin just bought. It has to be in
    // place before Play loads the settings, while the save still names the missing character.
    AssetFiles::AddText("Settings/PlayerCharacters.json", R"({
        "type": "PlayerCharacterSettingsCollection", "ID": "PlayerCharacters-----A",
        "K": ["Kid", "Ninja", "Boxer", "Pirate", "Robot"]
    })");
    Play("wait:MainMenuScreen state:Ready");
    EXPECT_THAT(Game().TakeErrors(), testing::Contains(testing::HasSubstr("the starting character Kid plays")));
    ASSERT_TRUE(Wears(0));
    Open();
    ASSERT_EQ(Tiles().at(0)->CharacterSettingsID(), Skin(0).CharacterID);
    EXPECT_THAT(SelectedTiles(), ElementsAre(0));

    Select(0);
    EXPECT_THAT(SelectedTiles(), ElementsAre(0));
    EXPECT_EQ(Common().CurrentCharacterID().GetID(), surfer);
    Game().TakeErrors();
}

TEST_F(SkinsTest, TheScreenRecoversFromASkinThatCannotBeLoaded) {
    auto& model = Skin(1).CharacterID.GetSettings()->AnimationManagerPrefab;
    // Puts in a reference that leads nowhere and keeps the real one for the second half of the
    // test.
    const auto intact = std::exchange(model, Utils::AssetReferenceAuto("Templates/Missing"));
    Common().AddCoins(100'000);
    Open();
    Buy();
    EXPECT_THAT(Game().TakeErrors(), testing::Contains(testing::HasSubstr("Unobserved exception")));
    // The purchase is made but the character cannot be loaded, so the player and the selected tile
    // stay with the first skin.
    EXPECT_TRUE(Wears(0));
    EXPECT_THAT(SelectedTiles(), ElementsAre(0));

    model = intact;
    // A tap is enough this time: the skin was paid for in the failed attempt and need not be
    // bought again.
    Select(1);
    EXPECT_TRUE(Wears(1));
    Buy();
    // The next purchase moves on to skin 2, so the failure has not blocked the button.
    EXPECT_TRUE(Wears(2));
}

} // namespace
