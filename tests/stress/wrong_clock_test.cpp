#include "engine/runtime/date_time.h"
#include "engine/runtime/file.h"
#include "engine/serialization/json.h"
#include "game/data/modules/quest_user_data.h"
#include "outside/notifications/local_notification_centre.h"
#include "stress/stress_test.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Testing;
using namespace testing;
using Quenwick::User::DataModules::QuestPeriod;

namespace {

class WrongClock : public StressTest {
protected:
    void LaunchAt(DateTime time) {
        Quit();
        m_Options.Launch.VirtualStart = time;
        Play("wait:MainMenuScreen");
    }

    std::vector<int> QuestIds() {
        std::vector<int> ids;
        for (const QuestPeriod period : {QuestPeriod::Daily, QuestPeriod::Weekly, QuestPeriod::Monthly}) {
            for (const auto& quest : Data().QuestUserData->GetQuests(period))
                ids.push_back(quest->ID());
        }
        return ids;
    }

    std::string RefreshTime(QuestPeriod period) { return Data().QuestUserData->GetTimeToRefresh(period).ToString(); }

    static std::vector<std::string> Reminders() {
        std::vector<std::string> reminders;
        const Json schedule = Json::Parse(File::Read(Outside::LocalNotificationCentre::SchedulePath()).value());
        for (const Json& each : schedule.At("scheduled").Elements())
            reminders.push_back(each.At("localTime").AsString() + " " + each.At("title").AsString());
        return reminders;
    }
};

// Such a time is what one launch with the clock far ahead leaves, or a time warp that was later removed.
TEST_F(WrongClock, ARefreshTimeThatNoRightClockCouldHaveSetCountsAsCome) {
    LaunchAt(DateTime(2230, 1, 1));
    const std::vector<int> ofTheFuture = QuestIds();
    EXPECT_EQ(RefreshTime(QuestPeriod::Daily), "01/02/2230 04:00:00");

    LaunchAt(DateTime(2025, 3, 10, 15)); // a Monday
    const std::vector<int> renewed = QuestIds();
    EXPECT_THAT(renewed, Each(Not(AnyOfArray(ofTheFuture))));
    EXPECT_EQ(RefreshTime(QuestPeriod::Daily), "03/11/2025 04:00:00");
    EXPECT_EQ(RefreshTime(QuestPeriod::Weekly), "03/17/2025 04:00:00");
    EXPECT_EQ(RefreshTime(QuestPeriod::Monthly), "04/01/2025 04:00:00");
    EXPECT_THAT(Reminders(), Contains("03/11/2025 15:00:00 New daily quests"));
    EXPECT_THAT(Game().Warnings(), Contains(HasSubstr("wrong clock")));

    // A clock that is only some hours off, as with a change of time zone, renews nothing.
    for (const DateTime time : {DateTime(2025, 3, 10, 20), DateTime(2025, 3, 9, 22), DateTime(2025, 3, 11, 2)}) {
        LaunchAt(time);
        EXPECT_EQ(QuestIds(), renewed) << time.ToString();
    }
    // Nor do the ends of a week and of a month that are near.
    LaunchAt(DateTime(2025, 3, 31, 3));
    EXPECT_EQ(RefreshTime(QuestPeriod::Monthly), "04/01/2025 04:00:00");
}

} // namespace
