/*
 * Tests the rules of the user's data modules: limits of sums, skins, upgrade tracks, badges,
 * purchases and quests. The fixture overwrites the loaded settings with small round numbers, so
 * that costs and tiers can be worked out by hand. Most tests change a module and check it
 * directly; where a rule concerns a new launch, they save and load the user again.
 */
#include "engine/runtime/clock.h"
#include "game/channel_id.h"
#include "game/data/modules/currency_data.h"
#include "game/data/modules/mini_notifications_data.h"
#include "game/data/modules/quest_user_data.h"
#include "game/data/modules/shop_user_data.h"
#include "game/data/settings/general_settings.h"
#include "game/data/user_fixture.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using namespace Quenwick::User::DataModules;
using namespace testing;
using Quenwick::Settings::SettingsManager;
using Settings::PlayerCharacterSettingsID;

namespace {

class UserModules : public Testing::UserTest {
protected:
    /// Gives each track the tiers 0 to 8, at 10 coins each, and three temporary tiers for a purchase.
    UserModules() {
        // Changes the loaded settings in place. The user made by the base class came before these
        // changes, hence the new one at the end.
        const auto settings = SettingsManager::GeneralSettings();
        const std::vector<Settings::UpdateTier> tiers(9, {.Cost = 10});
        for (auto* track : {&settings->UpdatesKickForce, &settings->UpdatesMaxMultiplier, &settings->UpdatesRunSpeed})
            FromJson(R"({"m_TempBoostTiersOnUpdate": 3, "m_Tiers": )" + ToJson(tiers) + "}", *track);
        settings->AdLockFreeUpgrades = 5;
        settings->UnlockCountUntilAdLock = 2;
        LoadUser();
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The purchases are free
    // of charge, so they need no coins.
    static void Buy(const Engine::Ref<UserUpdateTier>& track, int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(track->BuyNextTier(/*payForTier=*/false));
    }

    static PlayerCharacterSettingsID Character(std::uint8_t number) {
        return PlayerCharacterSettingsID(Guid({number}));
    }
};

TEST_F(UserModules, SumsStopAtTheirLimits) {
    std::vector<int> levels;
    Messages::Subscribe(ChannelId::LEVEL_CHANGED, [&](int level) { levels.push_back(level); });
    // 2 less 5 stops at 0, and INT_MAX plus 1 stays INT_MAX. The last addition changes nothing and
    // is announced all the same.
    for (const int addition : {2, -5, INT_MAX, 1})
        Common().AddLevel(addition);
    EXPECT_THAT(levels, ElementsAre(2, 0, INT_MAX, INT_MAX));

    std::vector<std::int64_t> coins;
    Messages::Subscribe(ChannelId::CURRENCY_CHANGED, [&] { coins.push_back(Common().Coins()); });
    // 5 plus INT64_MAX stops at the maximum. Adding INT64_MIN to that gives -1, which is raised to
    // 0.
    for (const std::int64_t value : {std::int64_t{5}, INT64_MAX, INT64_MIN})
        Common().AddCoins(value);
    EXPECT_THAT(coins, ElementsAre(5, INT64_MAX, 0));

    // Gems, unlike coins, may fall below zero, but the sum still stops at INT_MIN instead of
    // wrapping.
    for (const int value : {-3, INT_MIN})
        Data().CurrencyData->Add(Currency::Gem, value);
    EXPECT_THAT(Data().CurrencyData->CurrencyValues(), ElementsAre(FieldsAre(Currency::Gem, INT_MIN)));
}

TEST_F(UserModules, ANewPlayerGetsTheFreeSkinsAndBuysTheOthersCheapestFirst) {
    const auto settings = SettingsManager::GeneralSettings();
    // Two skins cost 50, so the price alone does not decide between them. The one whose flag is
    // false is sold first, though it is listed last.
    settings->CharacterSkins = {{true, Character(1), 50}, {true, Character(2), 0}, {false, Character(3), 50}};
    m_User->CheckInitSetup();
    EXPECT_THAT(Common().UnlockedCharacters(), ElementsAre(settings->StartingCharacterID, Character(2)));

    // 99 coins less 50 leave 49, so the second skin needs one more.
    Common().AddCoins(99);
    EXPECT_EQ(Common().UnlockNextSkin()->CharacterID, Character(3));
    EXPECT_FALSE(Common().UnlockNextSkin()) << "one coin short";
    Common().AddCoins(1);
    EXPECT_EQ(Common().UnlockNextSkin()->CharacterID, Character(1));
    EXPECT_FALSE(Common().GetNextSkinToUnlock());
    EXPECT_EQ(Common().Coins(), 0);
    // Buying a skin does not put it on.
    EXPECT_EQ(Common().CurrentCharacterID(), settings->StartingCharacterID);
}

TEST_F(UserModules, APurchaseCostsCoinsAndItsTemporaryTiersWearOff) {
    const auto kick = Common().KickForceTier();
    // The first tier takes 10 of the 19 coins; the 9 left are too few for the second, and the
    // refusal must not touch them.
    Common().AddCoins(19);
    EXPECT_TRUE(kick->BuyNextTier(/*payForTier=*/true));
    EXPECT_FALSE(kick->BuyNextTier(/*payForTier=*/true));
    EXPECT_EQ(Common().Coins(), 9);

    Buy(Common().MaxMultiplierTier(), 1);
    // One bought tier and three temporary ones give 4. Each call takes away one temporary tier,
    // and the bought one stays. The purchase on the other track does not disturb them.
    for (const int expected : {4, 3, 2, 1, 1}) {
        EXPECT_EQ(kick->GetCurrentTierIndex(/*includingTempAddition=*/true), expected);
        m_User->DownscaleTempUpdateTiers();
    }
}

TEST_F(UserModules, TheSecondCountedPurchaseLocksItsTrackUntilThatIsBoughtAgain) {
    const auto kick = Common().KickForceTier();
    const auto speed = Common().RunSpeedTier();
    // Purchases count from the fifth on a track: five here and four there make one.
    Buy(kick, 5);
    Buy(speed, 4);
    EXPECT_EQ(Common().NoAdUnlockCount, 1);

    // The fifth on this track is the second that counts, so this track is locked. A purchase on
    // the other one does not lift that.
    Buy(speed, 1);
    Buy(kick, 1);
    EXPECT_TRUE(Common().IsTierAdBlocked(*speed));
    EXPECT_FALSE(Common().IsTierAdBlocked(*kick));

    // Buying the locked track again lifts the lock and starts the count afresh.
    Buy(speed, 1);
    EXPECT_EQ(Common().NoAdUnlockCount, 0);
    // The seventh and eighth purchases reach the last tier.
    Buy(kick, 2);
    EXPECT_FALSE(Common().IsTierAdBlocked(*kick)) << "a complete track is never locked";
    EXPECT_FALSE(kick->BuyNextTier(/*payForTier=*/false));
    // Since the complete track could not be locked, the next purchase on an open one is.
    Buy(speed, 1);
    EXPECT_TRUE(Common().IsTierAdBlocked(*speed));
}

TEST_F(UserModules, ALaunchDropsALockThatIsOlderThanItsLifetime) {
    // Local time lies five hours behind UTC, so a lock stored in one and compared in the other
    // would end at the wrong moment.
    const auto clock = std::make_shared<VirtualClock>(DateTime(2025, 1, 1), TimeSpan::FromHours(-5));
    Install<IClock>(clock);
    // The fifth and sixth purchases both count, so the track is locked when the user is saved.
    Buy(Common().KickForceTier(), 6);
    m_User->Save();

    const TimeSpan lifetime = SettingsManager::GeneralSettings()->ClearAdUpgradeTierTimeSpan;
    // The waits add up: at exactly its lifetime the lock still holds, and one tick later it is
    // gone.
    for (const auto& [wait, isLocked] : {std::pair{lifetime, true}, {TimeSpan(1), false}}) {
        clock->SetUtcNow(clock->UtcNow() + wait);
        LoadUser();
        EXPECT_EQ(Common().IsTierAdBlocked(*Common().KickForceTier()), isLocked);
    }
}

TEST_F(UserModules, ABadgeGoesWithItsLastItem) {
    const auto badges = Data().MiniNotificationsData;
    // Item 1 is added twice but kept once, so the badge has two items.
    for (const int item : {1, 3, 1})
        badges->AddMiniNotification(7, item);
    EXPECT_EQ(badges->HasMiniNotification(7), 2);

    // Clears the mark for unsaved changes, so that the checks below see only what the removals do.
    badges->Saved();
    EXPECT_FALSE(badges->RemoveMiniNotification(7, 2));
    EXPECT_FALSE(badges->Dirty());
    EXPECT_TRUE(badges->RemoveMiniNotification(7, 1));
    EXPECT_TRUE(badges->Dirty());
    EXPECT_TRUE(badges->RemoveMiniNotification(7, 3));
    // With the last item the badge itself went, so there is nothing left to remove.
    EXPECT_FALSE(badges->RemoveMiniNotificationAll(7));
}

TEST_F(UserModules, AnItemSavedTwiceUnderABadgeIsRemovedOneCopyAtATime) {
    const auto badges = Data().MiniNotificationsData;
    // Adding refuses a copy, so a doubled item can only come from loaded data.
    FromJson(R"({"m_MiniNotifications": [{"ID": 7, "SubIds": [1, 3, 1]}]})", *badges);
    EXPECT_TRUE(badges->RemoveMiniNotification(7, 1));
    EXPECT_TRUE(badges->HasMiniNotification(7, 1));
    EXPECT_EQ(badges->HasMiniNotification(7), 2);
    EXPECT_TRUE(badges->RemoveMiniNotification(7, 1));
    EXPECT_FALSE(badges->HasMiniNotification(7, 1));
}

TEST_F(UserModules, AProductBoughtTwiceIsConsumedTwice) {
    const auto shop = Data().ShopUserData;
    for (const char* product : {"gems", "hat", "gems"})
        shop->AddPurchasesToConsume(product);
    // Takes out only the first match; the later copy waits for its own consumption.
    shop->ConsumePurchase("gems");
    EXPECT_THAT(shop->ProcessedPurchasesToConsume(), ElementsAre("hat", "gems"));
}

TEST_F(UserModules, QuestListsFallDueSeparatelyAndIdsWrap) {
    const DateTime monday(2025, 3, 17, 4);
    // One below the highest ID, so the second new one wraps to 0.
    FromJson(R"({"m_Ids": 2147483636})", *Data().QuestUserData);
    Data().QuestUserData->SetTimeToRefreshWeekly(monday);
    m_User->Save();
    LoadUser();

    const auto quests = Data().QuestUserData;
    // The daily time was never set, so that list is due at once. The weekly one falls due at its
    // very moment and not a day before.
    EXPECT_TRUE(quests->IsTimeToRefreshDaily(monday.AddDays(-1)));
    EXPECT_FALSE(quests->IsTimeToRefreshWeekly(monday.AddDays(-1)));
    EXPECT_TRUE(quests->IsTimeToRefreshWeekly(monday));
    for (const int expected : {2147483637, 0, 1})
        EXPECT_EQ(quests->GetNewID(), expected);
}

} // namespace
