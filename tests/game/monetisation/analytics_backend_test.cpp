/*
 * Sends the same events to the Firebase and AppsFlyer backends through one MultipleBackend and
 * compares what arrives on each side. Local receivers write every call to a log, "Cloud" or
 * "Attribution", and the tests read the events back from there as JSON. The last two tests turn to
 * the log itself: its size limit and its behaviour when it cannot be written.
 */
#include "engine/core/globals.h"
#include "game/monetisation/analytics/attribution_backend.h"
#include "game/monetisation/analytics/cloud_backend.h"
#include "outside/analytics/local_analytics.h"
#include "support/analytics_log.h"
#include "support/engine_test.h"

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

using namespace Engine;
using namespace Orvalis::Game::Analytics;
using namespace Outside;
using namespace testing;
using namespace Testing;

namespace {

class AnalyticsBackends : public EngineTest {
protected:
    // Members are initialised before this body runs, so m_Both and its backends exist before the
    // two receivers are installed. The backends therefore have to look their receiver up later,
    // when they are used.
    AnalyticsBackends() {
        Install<ICloudAnalytics>(std::make_shared<LocalCloudAnalytics>());
        Install<IAttribution>(std::make_shared<LocalAttribution>());
    }

    MultipleBackend m_Both{
        {std::make_shared<FirebaseAnalyticsBackend>(), std::make_shared<AppsFlyerAnalyticsBackend>()}};
};

// The cloud keeps long and double as numbers and gets the rest as text, even the int; attribution
// gets text throughout. The decimal keeps its last zero, an empty value becomes an empty string,
// and a null table becomes an empty object.
TEST_F(AnalyticsBackends, EachConvertsValuesInItsOwnWay) {
    const ParameterTable values{{"int", -3},    {"long", std::int64_t{4}},   {"float", 0.1f}, {"double", 2.5},
                                {"flag", true}, {"price", Decimal(1990, 3)}, {"absent", {}}};
    m_Both.SendEvent("kinds", &values);
    m_Both.SendEvent("kinds", nullptr);

    EXPECT_THAT(
        LoggedEvents("Cloud", "kinds"),
        ElementsAre(R"({"int":"-3","long":4,"float":"0.1","double":2.5,"flag":"True","price":"1.990","absent":""})",
                    "{}"));
    EXPECT_THAT(
        LoggedEvents("Attribution", "kinds"),
        ElementsAre(R"({"int":"-3","long":"4","float":"0.1","double":"2.5","flag":"True","price":"1.990","absent":""})",
                    "{}"));
}

TEST_F(AnalyticsBackends, TheCloudGetsOnlyTheFirst25Parameters) {
    ParameterTable values;
    // Filled downwards to show that order of insertion counts, not order of name. The first 25 of
    // 30 to 1 end at 6, while attribution goes on to 1.
    for (int i = 30; i > 0; --i)
        values.Set(std::to_string(i), i);
    m_Both.SendEvent("many", &values);

    EXPECT_THAT(LoggedEvents("Cloud", "many"), ElementsAre(AllOf(StartsWith(R"({"30")"), EndsWith(R"("6":"6"})"))));
    EXPECT_THAT(LoggedEvents("Attribution", "many"), ElementsAre(EndsWith(R"("1":"1"})")));
}

// A user property beats an event parameter of the same name but keeps the parameter's place, so
// "clash" is 2 and stays in front. Setting "first" again changes its value to 4, not its position
// before "last". The cloud event carries its own parameters alone.
TEST_F(AnalyticsBackends, AttributionEventsCarryTheLatestValueOfEveryProperty) {
    const ParameterTable values{{"clash", 0}, {"own", 0}};
    m_Both.SetUserProperties("first", 1);
    m_Both.SetUserProperties("clash", 2);
    m_Both.SetUserProperties("last", 3);
    m_Both.SetUserProperties("first", 4);
    m_Both.SendEvent("merged", &values);

    EXPECT_THAT(LoggedEvents("Attribution", "merged"),
                ElementsAre(R"({"clash":"2","own":"0","first":"4","last":"3"})"));
    EXPECT_THAT(LoggedEvents("Cloud", "merged"), ElementsAre(R"({"clash":"0","own":"0"})"));
}

TEST_F(AnalyticsBackends, AFullLogKeepsItsNewestLinesWhole) {
    const CallLog log("Busy");
    const std::string padding(1000, 'x');
    // The padding alone comes to about twice the limit, so old lines have to go.
    const int count = 2 * CallLog::kMostBytes / padding.size();
    for (int i = 1; i <= count; ++i) {
        log.Write("event", {{"number", i}, {"padding", padding}});
        ASSERT_LE(std::filesystem::file_size(log.Path()), CallLog::kMostBytes);
    }

    const auto kept = LoggedCalls("Busy", "event");
    // Guards against a log that makes room by dropping nearly everything. The check of the first
    // number then proves that the kept lines run to the end without a gap.
    ASSERT_GT(std::ssize(kept), count / 5);
    EXPECT_EQ(kept.front().At("number").AsInteger(), count - std::ssize(kept) + 1);
    EXPECT_EQ(kept.back().At("number").AsInteger(), count);
}

TEST_F(AnalyticsBackends, ALogThatCannotBeWrittenOnlyWarnsAFewTimesAndThenCounts) {
    // A plain file where the folder should be makes every write fail. One event goes to two logs,
    // which gives one warning each.
    File::Replace(Folder() / "Analytics", "a file in the folder's place");
    m_Both.SendEvent("lost", nullptr);
    EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(2));

    {
        // The inner block matters: the log reports its uncounted failures when it is destroyed. Of
        // 100 failed writes 5 warn singly, and the remaining 95 are summed up in one line.
        const CallLog log("Busy");
        for (int write = 0; write < 100; ++write)
            log.Write("lost");
        EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(5));
    }
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("95 more failed writes of the Busy log"));
}

} // namespace
