/*
 * Covers the badges counted inside the game and the reminders that each launch schedules with the
 * local notification centre. Badges are added through the service and read back from the quest
 * badge on the menu. The reminders are read from the schedule file, after launches at a fixed time
 * or over a damaged file.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/file.h"
#include "engine/scene/scene.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/text.h"
#include "game/gui/quests/mini_notification_widget.h"
#include "game/monetisation/notifications/notification_settings.h"
#include "outside/notifications/local_notification_centre.h"
#include "support/play_test.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;
using namespace Orvalis::Game::Notifications;
using namespace testing;
using Gui::Widgets::MiniNotificationWidget;
using Outside::LocalNotificationCentre;

namespace {

class NotificationsTest : public Testing::PlayTest {
protected:
    // The game is already on the menu when a test body begins, so a test that changes launch
    // options has to quit first.
    NotificationsTest() { Play("wait:MainMenuScreen"); }

    Engine::Ref<MiniNotificationService> Badges() { return Game().Service<MiniNotificationService>(); }
    void Add(int category, int subId, bool save = false) {
        Badges()->AddMiniNotification(MiniNotificationId(category), subId, save);
    }
    Engine::Ref<MiniNotificationWidget> Widget() { return Find<MiniNotificationWidget>("QuestBadge"); }
    // A hidden badge gives an empty string, which sets it apart from one that shows a number.
    std::string Shown() {
        return Widget()->IsActiveAndEnabled() ? Widget()->GetComponentsInChildren<Text>().at(0)->GetText() : "";
    }
};

TEST_F(NotificationsTest, ABadgeCountsEachItemOnceAndIsSavedOnRequest) {
    // The repeated pair counts once: (1, 7), (2, 7) and (2, 8) make three. Saving with the last
    // one stores the earlier two as well.
    Add(1, 7);
    Add(1, 7);
    Add(2, 7);
    Add(2, 8, /*save=*/true);
    EXPECT_EQ(Shown(), "3");
    Game().Step();

    // This removal is not saved, so the relaunch brings back the three from the last save.
    Badges()->RemoveMiniNotificationAll(MiniNotificationId(2), /*saveUser=*/false);
    EXPECT_EQ(Shown(), "1");
    Game().Step();
    Relaunch();
    EXPECT_EQ(Shown(), "3");
}

TEST_F(NotificationsTest, ANewBadgeIsHeard) {
    const auto sounding = [] {
        const auto clip = Engine::Assets::Load<AudioClip>("Sounds/Interface/Badge");
        // Counts the audio sources that hold the badge's clip.
        return std::ranges::count(Scenes::FindComponents<AudioSource>(), clip, &AudioSource::Clip);
    };
    Play("seconds:1");
    EXPECT_EQ(sounding(), 0);
    Add(1, 7);
    Play("seconds:0.1");
    EXPECT_EQ(sounding(), 1);
}

TEST_F(NotificationsTest, ABadgeForOneItemShowsAndRemovesOnlyThat) {
    // Switches the live widget to showing one item. No item is chosen yet, so the badges added
    // next stay hidden.
    FromJson(R"({"m_HasSubId": true})", *Widget());
    Add(2, 7);
    Add(3, 7);
    EXPECT_EQ(Shown(), "");

    // Item 7 is present in categories 2 and 3, yet the widget counts it as 1. Each removal takes
    // it from one category, first 2 and then 3, so the badge disappears only after the second.
    Widget()->SetSubId(7);
    EXPECT_EQ(Shown(), "1");
    Widget()->RemoveNotification();
    EXPECT_FALSE(Badges()->HasMiniNotification(2, 7));
    EXPECT_EQ(Shown(), "1");
    Widget()->RemoveNotification();
    EXPECT_EQ(Shown(), "");
}

TEST_F(NotificationsTest, UnknownAndRepeatedCategoriesAreRefused) {
    // One number below the valid range and one beyond it. The adding and the query each log an
    // error, which makes two a round.
    for (const int category : {-1, 99}) {
        Add(category, 0);
        EXPECT_EQ(Badges()->HasMiniNotification(category), 0);
        EXPECT_THAT(Game().TakeErrors(), AllOf(SizeIs(2), Each("Invalid MiniNotification ID")));
    }

    MiniNotificationSettings catalogue;
    FromJson(R"({"ID": "Twice----------------A", "m_MiniNotifications": [{"m_ID": 1}, {"m_ID": 1}]})", catalogue);
    // Reading the repeated ID succeeds, and Initialize is what refuses it.
    EXPECT_THROW(catalogue.Initialize("", {}), AssetError);
}

TEST_F(NotificationsTest, EveryLaunchReplacesTheReminders) {
    // The fixture's own launch has already written a schedule. Only the two reminders of this
    // second launch may remain, one day and three days after its start.
    Quit();
    m_Options.Launch.VirtualStart = DateTime(2025, 3, 10, 20);
    Play("wait:MainMenuScreen");

    const Json schedule = Json::Parse(File::Read(LocalNotificationCentre::SchedulePath()).value());
    EXPECT_EQ(schedule.At("channels").Dump(),
              R"({"AnvilworkDefaultNotifications":)"
              R"({"name":"Anvilwork Notifications","description":"Game Notifications","importance":3}})");
    std::vector<std::string> reminders;
    for (const Json& each : schedule.At("scheduled").Elements())
        reminders.push_back(each.At("localTime").AsString() + " " + each.At("title").AsString());
    EXPECT_THAT(reminders,
                ElementsAre("03/11/2025 20:00:00 New daily quests", "03/13/2025 20:00:00 The crowd is getting cheeky"));
}

TEST_F(NotificationsTest, AScheduleThatCannotBeReadIsMovedAsideBeforeTheNextIsWritten) {
    const std::string path = LocalNotificationCentre::SchedulePath();
    Quit();
    // The first text breaks off and is not valid JSON. The second can be parsed, but has a list
    // for its channels and lacks the "scheduled" member.
    for (const char* damaged : {R"({"channels": {}, "scheduled": )", R"({"channels": []})"}) {
        File::Replace(path, damaged);
        Relaunch();
        EXPECT_EQ(File::Read(path + ".unreadable-1"), damaged);
        EXPECT_THAT(Json::Parse(File::Read(path).value()).At("scheduled").Elements(), SizeIs(2));
        // Frees the name, so the second round's copy can be number 1 again.
        std::filesystem::remove(path + ".unreadable-1");
    }
}

} // namespace
