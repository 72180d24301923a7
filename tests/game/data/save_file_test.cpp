/*
 * Covers the save file from the exact text of a new player's file to what is left of a damaged
 * one. Modules are stored one to a line, as name, number and JSON, which is what lets damage stay
 * within a line. Tests change the user's data, save it, and call LoadUser to get a user who knows
 * only what the file holds. The generic local storage is tested at the end.
 */
#include "engine/platform/preferences.h"
#include "engine/runtime/file.h"
#include "engine/serialization/codecs.h"
#include "game/data/modules/currency_data.h"
#include "game/data/modules/mini_notifications_data.h"
#include "game/data/modules/shop_user_data.h"
#include "game/data/modules/statistic_data.h"
#include "game/data/user_fixture.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

using namespace Engine;
using namespace Quenwick::User::DataModules;
using namespace testing;

namespace {

using SaveFile = Testing::UserTest;

// The masked zero is what `openssl enc` gives for the shipped key. If it changes, existing saves no longer load.
TEST_F(SaveFile, ANewPlayersFileHasExactlyThisForm) {
    // Forced, since a new player has no change that would cause a write.
    m_User->Save(/*force=*/true);
    EXPECT_EQ(File::Read(Folder() / "LocalStorage/SandboxUserDataModules.dat"),
              R"(CommonData;1@{"RateUsDialogRated":0,"RateUsDialogShowCount":0,"SessionCounter":0,)"
              R"("m_AudioMuteAll":false,"m_SoundsMuteAll":false,"OfferwallCreditsToAdd":0,"m_Level":0,"m_Coins":0,)"
              R"("m_UnlockedCharacterIDs":[],"m_CurrentCharacterID":{"I":""},"KickForceTier":{"m_CurrentTierIndex":0},)"
              R"("MaxMultiplierTier":{"m_CurrentTierIndex":0},"RunSpeedTier":{"m_CurrentTierIndex":0},)"
              R"("AdUpdateTierIndex":-2147483648,"NoAdUnlockCount":0,"AdUpdateTierSetupDateTime":{"_ticks":0}})"
              "\n"
              R"(MiniNotif;1@{"m_MiniNotifications":[]})"
              "\n"
              R"(Quests;1@{"m_DailyQuests":[],"m_WeeklyQuests":[],"m_MonthlyQuests":[],"m_Ids":0,)"
              R"("m_TimeToRefreshDaily":{"m_Ticks":{"m_V":"gdPPdsDnBgkYz+7byp92Xw=="}},)"
              R"("m_TimeToRefreshWeekly":{"m_Ticks":{"m_V":"gdPPdsDnBgkYz+7byp92Xw=="}},)"
              R"("m_TimeToRefreshMonthly":{"m_Ticks":{"m_V":"gdPPdsDnBgkYz+7byp92Xw=="}}})"
              "\n"
              R"(Currencies;1@{"m_CurrencyValues":[]})"
              "\n"
              R"(Shop;1@{"IsPayer":false,"OngoingPendingPurchases":[],"m_ProcessedPurchasesToConsume":[]})"
              "\n"
              R"(Statistic;1@{"SessionCount":0,"SessionTotalTime":0})"
              "\n");
}

TEST_F(SaveFile, ProgressSurvivesALaunch) {
    m_User->CheckInitSetup();
    // A double cannot hold this number exactly, so it comes back unchanged only if it stays an
    // integer all the way through the JSON.
    Common().AddCoins(INT64_MAX - 1);
    Common().SetSoundMuteAll(true);
    Common().RunSpeedTier()->BuyNextTier(/*payForTier=*/false);
    // Holds the characters that separate name, number and content in the file, and a line break.
    // None of them may split the module's line.
    Data().ShopUserData->AddPurchasesToConsume("odd;id@#\n");
    Data().MiniNotificationsData->AddMiniNotification(7, 1);
    Data().CurrencyData->Add(Currency::Gem, 5);
    m_User->Save(/*force=*/true);

    LoadUser();
    EXPECT_TRUE(Common().CurrentCharacterID().IsValid());
    EXPECT_EQ(Common().Coins(), INT64_MAX - 1);
    EXPECT_TRUE(Common().SoundsMuteAll());
    EXPECT_EQ(Common().RunSpeedTier()->GetCurrentTierIndex(/*includingTempAddition=*/true), 1);
    EXPECT_TRUE(Data().ShopUserData->IsProductConsumeReady("odd;id@#\n"));
    EXPECT_TRUE(Data().MiniNotificationsData->HasMiniNotification(7, 1));
    EXPECT_THAT(Data().CurrencyData->CurrencyValues(), ElementsAre(FieldsAre(Currency::Gem, 5)));
}

// Each step shows by the file's presence whether a write took place, so the file is removed in
// between.
TEST_F(SaveFile, IsWrittenOnlyAfterAChangeOrAFailedWrite) {
    m_User->Save();
    std::filesystem::remove(SavePath());
    m_User->Save();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    // A folder at the file's path makes the write fail.
    std::filesystem::create_directory(SavePath());
    Common().AddCoins(25);
    EXPECT_THROW(m_User->Save(), std::system_error);
    std::filesystem::remove(SavePath());
    // Nothing has changed since the failed attempt, so this writes only if that attempt left the
    // data marked as unsaved.
    m_User->Save();

    LoadUser();
    EXPECT_EQ(Common().Coins(), 25);
}

TEST_F(SaveFile, DamageCostsOnlyWhatItTouchesAndTheFileIsKept) {
    // A line that cannot be read costs its module; a field that cannot be read costs only itself.
    const std::pair<const char*, bool> damagedLines[] = {
        {"no key", false},
        {"Hats;1@{}", false},
        {"Shop;2@{}", false},
        {"Shop;x@{}", false},
        {R"(Shop;0@{"IsPayer":true})", false},
        {R"(Shop;1@{"IsPayer":true,)", false},
        {R"(Shop;1@[{"IsPayer":true}])", false},
        {R"(Shop;1@{"IsPayer":true,"OngoingPendingPurchases":3})", true},
        {R"(Shop;1@{"IsPayer":true,"OngoingPendingPurchases":[],"OngoingPendingPurchases":[]})", true},
        {R"(CommonData;1@{"m_Coins":1})", false},
        {R"(MiniNotif;1@{"m_MiniNotifications":[{"ID":1},{"ID":1}]})", false},
        {R"(Quests;1@{"m_TimeToRefreshDaily":{"m_Ticks":{"m_V":"AAAA"}}})", false},
    };
    // The copies pile up in the folder over the rounds, so the number in the expected name grows
    // with each.
    int copies = 0;
    for (const auto& [damaged, isPayer] : damagedLines) {
        SCOPED_TRACE(damaged);
        // The damage lies between two sound modules, so that both a line before and a line after
        // it are seen to survive. The blank line and the missing line break at the end must do no
        // harm either.
        const std::string text =
            fmt::format("CommonData;1@{{\"m_Coins\":90}}\n{}\n\nStatistic;1@{{\"SessionCount\":4}}", damaged);
        File::Replace(SavePath(), text);
        LoadUser();

        EXPECT_EQ(Common().Coins(), 90);
        EXPECT_EQ(Data().StatisticData->SessionCount, 4);
        EXPECT_EQ(Data().ShopUserData->IsPayer, isPayer);
        const std::string copy = fmt::format("{}.unreadable-{}", SavePath().string(), ++copies);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(copy)));
        EXPECT_EQ(File::Read(copy), text);

        // Not forced: a load that dropped something must itself count as a change, or the part
        // that was rescued would not reach the file again.
        m_User->Save();
        LoadUser();
        EXPECT_THAT(TakeErrors(), IsEmpty()) << "the damage is not written again";
        EXPECT_EQ(Data().ShopUserData->IsPayer, isPayer);
    }
}

TEST_F(SaveFile, WhatTheSystemCannotReadIsMovedAside) {
    // A folder in place of the file cannot be opened as one. It must be moved away and not just
    // copied, or the save below would fail on it.
    std::filesystem::create_directories(SavePath());
    LoadUser();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".unreadable-1")));
    EXPECT_NO_THROW(m_User->Save(/*force=*/true));
}

TEST_F(SaveFile, ClearingRemovesTheFileAndThePreferences) {
    m_User->Save(/*force=*/true);
    // A key that belongs to no part of the user's data, to show that the preferences are cleared
    // as a whole.
    Preferences::SetInt("any", 1);
    m_User->ClearAllData();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(Preferences::HasKey("any"));
}

struct Tally {
    int Count = 0;
    std::string Name;

    // One list serves both writing and reading, and its order is the order of the fields in the
    // JSON.
    void Fields(FieldList& fields) {
        fields.Add("Count", Count);
        fields.Add("Name", Name);
    }
};

TEST_F(SaveFile, LocalStorageGivesBackWhatItStored) {
    namespace Storage = Quenwick::User::LocalStorage;
    // Texts that look like JSON, a number or a quoted string must come back letter for letter. The
    // empty one must also stay distinct from a missing entry, which gives no value at all.
    for (const std::string text : {"a plain text", "\"quoted\"", "{\"looks\":\"like JSON\"}", "7", ""}) {
        Storage::Save("text", text);
        EXPECT_EQ(Storage::Load<std::string>("text"), text);
    }
    Storage::Save("number", 7);
    // Without a type, the stored text itself is returned.
    EXPECT_EQ(Storage::Load("number"), "7");
    EXPECT_EQ(Storage::Load<int>("number"), 7);
    Storage::Save("record", Tally{.Count = 2, .Name = "two"});
    EXPECT_EQ(Storage::Load("record"), R"({"Count":2,"Name":"two"})");
    EXPECT_EQ(Storage::Load<Tally>("record").value().Name, "two");
    EXPECT_EQ(Storage::Load<std::string>("missing"), std::nullopt);
}

} // namespace
