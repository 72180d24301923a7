/*
 * Plays the game with its service calls logged, and checks which service is told what. Events are
 * caused by playing, by publishing on message channels or by changing the player's data, and are
 * then read back from the logs. Event members are compared as JSON text, so their order and their
 * quoting count. Play time is read from the statistics data, across a loss of focus and a
 * relaunch.
 */
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "framework/core/services/id_service.h"
#include "game/channel_id.h"
#include "game/data/modules/statistic_data.h"
#include "game/gameplay/run/run_statistics.h"
#include "game/gui/shop/shop_product_widget.h"
#include "support/analytics_log.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;
using namespace testing;
using namespace Testing;
using Framework::Core::Messages;

namespace {

class AnalyticsTest : public PlayTest {
protected:
    /// The latest value of each user property that the cloud was told.
    static std::map<std::string, std::string> Properties() {
        std::map<std::string, std::string> properties;
        // A later call overwrites an earlier one with the same name, which leaves the latest
        // value.
        for (const Json& call : LoggedCalls("Cloud", "property"))
            properties[call.At("name").AsString()] = call.At("value").AsString();
        return properties;
    }

    /// The cloud has exactly these events. So has the attribution service, where the user properties follow.
    static void ExpectInBothLogs(std::string_view name, const std::vector<std::string>& members) {
        // The member "Stars":"2" must make up the cloud's whole event, {"Stars":"2"}, while the
        // attribution event has only to begin with {"Stars":"2","session_guid":". Both lists also
        // fix the number and the order of the events.
        std::vector<Matcher<std::string>> exactly, withProperties;
        for (const std::string& each : members) {
            exactly.push_back(Eq("{" + each + "}"));
            withProperties.push_back(StartsWith("{" + each + R"(,"session_guid":")"));
        }
        EXPECT_THAT(LoggedEvents("Cloud", name), ElementsAreArray(exactly));
        EXPECT_THAT(LoggedEvents("Attribution", name), ElementsAreArray(withProperties));
    }
};

TEST_F(AnalyticsTest, APlayedLevelIsReportedToBothServices) {
    Play("wait:MainMenuScreen state:Ready");
    Gameplay::RunStatistics run;
    // The subscription stands before the run starts and copies the statistics out, because they
    // are compared after the game has returned to the menu.
    Messages::Subscribe(ChannelId::Gameplay::LEVEL_END, [&](const Gameplay::RunStatistics& ended) { run = ended; });
    const auto kick = Common().KickForceTier();
    // No coins are paid, so the player's total at the end is the run's pay alone, as the check of
    // a_currency_gold expects.
    kick->BuyNextTier(/*payForTier=*/false);
    Messages::Publish(ChannelId::UPGRADE_BOUGHT, *kick);

    Play("tap:m_StartGamePointerListener steer:well wait:WinScreen tap:m_CloseButton ad:skip wait:MainMenuScreen");
    // Starting a second run is what gives the log its second level_start.
    Play("state:Ready tap:m_StartGamePointerListener wait:GameScreen");

    const auto starts = LoggedEvents("Cloud", "level_start");
    ASSERT_THAT(starts, SizeIs(2));
    // The checks below hold the other members equal, so the two events can differ only in their
    // uid.
    EXPECT_NE(starts[0], starts[1]);
    // The uid cannot be known beforehand and is taken from the event itself. That fixes the
    // upgrade levels and the member order, but not the uid's value.
    const auto general = [](const std::string& event) {
        return R"("upgrade_level_kick":"1","upgrade_level_multiplier":"0","upgrade_level_run_speed":"0","uid":)" +
               Json::Parse(event).At("uid").Dump();
    };
    ExpectInBothLogs("level_start", {general(starts[0]), general(starts[1])});
    // The end of the first run must carry the uid of its own start, which ties the two events
    // together.
    ExpectInBothLogs("level_end",
                     {fmt::format(R"({},"has_win":"True","revive_count":"0","coins_collected":"{}","coins_final":"{}",)"
                                  R"("coins_multiplier":"{}","reward_video_multiplier":"1",)"
                                  R"("enemies_total":"{}","enemies_slapped":"{}","enemies_killed":"{}")",
                                  general(starts[0]), run.CollectedCoins, run.FinalCoins, run.PlatformMultiplier,
                                  run.TotalEnemies, run.SlappedEnemies, run.KilledEnemies)});

    EXPECT_THAT(Properties(), IsSupersetOf(std::map<std::string, std::string>{
                                  {"a_currency_gold", std::to_string(run.FinalCoins)},
                                  {"level_id", "1"},
                                  {"upgrade_level_kick", "1"},
                                  {"SessionCount", "1"},
                              }));
}

TEST_F(AnalyticsTest, EveryServiceIsToldTheUserOnce) {
    Play("wait:MainMenuScreen");
    for (const char* service : {"Cloud", "CrashReporter", "Attribution"}) {
        const auto calls = LoggedCalls(service, "user");
        // An assertion, because the next line reads the first element.
        ASSERT_THAT(calls, SizeIs(1)) << service;
        EXPECT_EQ(calls[0].At("id").AsString(), Game().Service<Framework::Core::IIdService>()->VelmorId());
    }
}

TEST_F(AnalyticsTest, AdsRatingsSkinsAndPurchasesAreReported) {
    Play("wait:MainMenuScreen tap:m_QuestsButton wait:QuestsMenuScreen tap:m_ClaimRewardButton ad:watch");
    EXPECT_THAT(LoggedEvents("Cloud", "adImpression"),
                Contains(R"({"placement":"","type":"RewardedVideo","status":"Shown","category":""})"));

    // A refusal to rate is reported as "Later":"True", and the stars are sent as text.
    Messages::Publish(ChannelId::Analytics::ON_RATE_US_CLOSED, /*rated=*/false, 2);
    ExpectInBothLogs("rate_us", {R"("Later":"True","Stars":"2")"});

    const auto data = Data().CommonData;
    // Adds the price of the next skin so that the unlock can be paid for. If nothing were
    // unlocked, value() would throw and fail the test.
    data->AddCoins(data->GetNextSkinToUnlock()->Price);
    const auto skin = data->UnlockNextSkin().value().CharacterID;
    data->SetCurrentCharacter(skin);
    // One skin is owned from the start, so the first unlock makes two.
    EXPECT_EQ(Properties()["unlocked_skin_count"], "2");
    EXPECT_EQ(Properties()["active_skin"], skin.GetSettings()->Name);

    Quit();
    Play("wait:MainMenuScreen tap:m_ShopButton wait:ShopScreen");
    Game().Tap(Find<Gui::Widgets::ShopProductWidget>("Bag")->Button);
    Play("wait:ProductPurchasedScreen");
    // The price without "gross" is 60 percent of the other: 4.99 * 0.6 = 2.994.
    EXPECT_THAT(
        LoggedEvents("Attribution", "purchase"),
        ElementsAre(HasSubstr(
            R"("localized_price_gross":"4.99","localized_price":"2.994","localized_currency":"USD","category":"")")));
    EXPECT_THAT(LoggedEvents("Cloud", "purchase"), IsEmpty());
}

TEST_F(AnalyticsTest, PlayTimeCountsFromAnImmediateStartButNotWithoutFocus) {
    const auto seconds = [&] { return Data().StatisticData->SessionTotalTime; };
    Play("wait:MainMenuScreen");
    // Runs up to ten seconds on the game clock. If the menu took 3 seconds to appear, 7 more
    // follow, and those first 3 must be counted too.
    Game().RunFor(10 - Time::Now());
    Application::SetFocused(false);
    EXPECT_EQ(seconds(), 10);

    // These 20 seconds pass without focus and must not count. After them come 10 + 4.5 = 14.5, and
    // the detour through the options brings the total to 15.
    Game().RunFor(20);
    Application::SetFocused(true);
    Game().RunFor(4.5);
    Play("tap:m_OptionsButton wait:OptionsScreen key:Escape wait:MainMenuScreen");
    EXPECT_EQ(seconds(), 15) << "returning to the menu counts the time so far";
    EXPECT_EQ(Properties()["SessionTime"], "15");

    Player().Save();
    Relaunch();
    EXPECT_EQ(Data().StatisticData->SessionCount, 2);
    // The new session may already have added time of its own to the saved 15 seconds.
    EXPECT_GE(seconds(), 15);
}

} // namespace
