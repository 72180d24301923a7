/*
 * Exercises the tools for testers: how the mode is switched on, how the debug menu is opened, and
 * what its commands do to progress, quests, speed and the clock. The preference decides whether
 * the tools exist, so the fixtures set it before the game plays its first steps. Tests drive
 * commands with "debug:" steps and then look at the game's state, often after a Relaunch to see
 * what was saved. The time-warp tests also read the stored record directly.
 */
#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/runtime/file.h"
#include "engine/scene/scene.h"
#include "engine/serialization/field_list.h"
#include "engine/text/debug_overlay.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/core/services/time_service.h"
#include "game/data/modules/mini_notifications_data.h"
#include "game/data/modules/quest_user_data.h"
#include "game/data/modules/user_update_tier.h"
#include "game/data/settings/player_character_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/local_storage.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/gui/menus/main_menu_screen.h"
#include "game/shell/debug/debug_service.h"
#include "game/shell/debug/insta_codes_screen_view.h"
#include "game/shell/debug/service_key_view.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Orvalis::Game::Service;
using namespace Quenwick::User;
using namespace Quenwick::User::DataModules;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

constexpr const char* kTesterPreference = "_d_e_qtXbhYq";
constexpr const char* kWarpRecord = "DEBUG_TIME_WARP_DEBUG_TIME_WARP_DATA_KEY";

class TesterTools : public Testing::PlayTest {
protected:
    void StartWithPreference(int value) {
        // Sets the game up first, so that the preference goes into this game's store; the start-up
        // in Play then reads it.
        Game();
        Preferences::SetInt(kTesterPreference, value);
        Play("wait:MainMenuScreen");
    }

    // Inactive objects are not searched, so the reference is empty while the menu is closed.
    static Ref<InstaCodesScreenView> OpenMenu() { return Scenes::FindComponent<InstaCodesScreenView>(); }

    // Reaches what a component refers to by the field's serialized name. The field may refer to
    // any component, as the wanted type is then looked up on that component's object.
    template <class T>
    static Ref<T> FieldOf(const Ref<Component>& owner, std::string_view name) {
        return Ref(FieldList::Of(*owner).FindReferenced(name)).As<Component>()->GetComponent<T>();
    }
};

class DebugMenu : public TesterTools {
protected:
    void SetUp() override { StartWithPreference(1); }

    // The menu must be open, since the text is read from it.
    static std::string Feedback() { return FieldOf<Text>(OpenMenu(), "m_Log")->GetText(); }

    static std::vector<std::string> ListedGroups() {
        std::vector<std::string> names;
        for (const auto& group : OpenMenu()->GetComponentsInChildren<KeyGroupHolder>())
            names.push_back(FieldOf<Text>(group, "m_GroupName")->GetText());
        return names;
    }

    /// Holds fingers at these shares of the screen, and says whether the menu is open then.
    bool Hold(const std::vector<Vector2>& fingers) {
        // The fingers go down for half a second and then up, so the next call starts with none on
        // the screen. The index serves as finger id, and the shares are scaled to the display's
        // size.
        for (const bool pressed : {true, false}) {
            for (std::size_t i = 0; i < fingers.size(); ++i)
                Input::Inject(TouchEvent{static_cast<int>(i), fingers[i] * Display::Size(), pressed});
            Play("seconds:0.5");
        }
        return static_cast<bool>(OpenMenu());
    }
};

TEST_F(TesterTools, StayOutOfSightUnlessThePreferenceIsOne) {
    // Any value but 1 counts as off, and 2 shows that it is not enough to be other than zero.
    StartWithPreference(2);
    EXPECT_THROW(Play("debug:open"), Playtest::StepFailure);
    EXPECT_THAT(Game().Service<DebugService>()->GetGroups(), IsEmpty());

    Play("tap:m_OptionsButton wait:OptionsScreen");
    EXPECT_FALSE(FieldOf<Button>(Game().TopScreen(), "m_DebugButton")->IsActiveAndEnabled());
}

TEST_F(TesterTools, TheAccessCodeSwitchesTesterModeOnAtOnce) {
    StartWithPreference(0);
    Screens().Show(ServiceKeyView::ID, true);
    Play("wait:ServiceKeyView");
    const Ref<Component> screen = Game().TopScreen();
    // Types into the field after what is already there, sends it, and returns the answer shown.
    const auto send = [&](const std::string& text) {
        Play("tap:Inputfield");
        Input::Inject(TextEvent{text});
        Play("tap:SendButton");
        return FieldOf<Text>(screen, "MessageText")->GetText();
    };
    const std::size_t buttonCount = screen->GetComponentsInChildren<Button>().size();
    const std::string code = TesterSettings::Get()->pinToCheck;

    // One character too many is refused and stays in the field. Backspace then removes it, so the
    // empty text below sends exactly the code.
    EXPECT_EQ(send(code + "0"), "<color=#FF0000FF>bad tester, try it again!</color>");
    EXPECT_EQ(Preferences::GetInt(kTesterPreference), 0);
    Play("tap:Inputfield key:Backspace");
    EXPECT_EQ(send(""), "<color=#FF0000FF> set tester done!</color>");
    EXPECT_EQ(Preferences::GetInt(kTesterPreference), 1);

    // Success has added a button for the command, the last one on the screen.
    const Ref<Button> command = screen->GetComponentsInChildren<Button>().back();
    EXPECT_EQ(command->GetTransform()->LocalPosition(), Vector3(10, 255, 0));
    Game().Tap(command);
    // The tap has put the command's word into the field, so a space and the code complete it.
    EXPECT_THAT(send(" " + code), HasSubstr("done"));
    EXPECT_EQ(FieldOf<InputField>(screen, "Inputfield")->GetText(), "settester " + code);
    // Only one button more than at the start: the second success did not add another.
    EXPECT_EQ(screen->GetComponentsInChildren<Button>().size(), buttonCount + 1);

    // The step works without a restart, so the commands were registered at once.
    Play("debug:+10000_Gold");
}

TEST_F(DebugMenu, OpensOnceForExactlyOneFingerInEachTopCorner) {
    // The second finger is on the top edge but too far from the corner.
    EXPECT_FALSE(Hold({{0.02f, 0.99f}, {0.7f, 0.99f}}));
    EXPECT_FALSE(Hold({{0.02f, 0.99f}, {0.98f, 0.99f}, {0.5f, 0.99f}}));
    // The order of the fingers does not matter, and a point 0.15 from both edges still lies in the
    // corner.
    EXPECT_TRUE(Hold({{0.98f, 0.99f}, {0.15f, 0.85f}}));
    // Inactive menus are counted too, so a hidden second copy would be noticed.
    EXPECT_THAT(Scenes::FindComponents<InstaCodesScreenView>(Inactive::Include), SizeIs(1));
}

TEST_F(DebugMenu, HasNoCornersToHoldWithoutAMainCamera) {
    // The list is kept so that exactly these cameras can be switched on again.
    const auto cameras = Scenes::FindComponents<Camera>();
    for (const Ref<Camera>& camera : cameras)
        camera->SetEnabled(false);
    EXPECT_FALSE(Hold({{0.02f, 0.99f}, {0.98f, 0.99f}}));
    for (const Ref<Camera>& camera : cameras)
        camera->SetEnabled(true);
    EXPECT_TRUE(Hold({{0.02f, 0.99f}, {0.98f, 0.99f}}));
}

TEST_F(DebugMenu, ReopensOverTheOptionsWithThePresentGroupsWhereItWasLeft) {
    Play("debug:open");
    EXPECT_THAT(ListedGroups(),
                ElementsAre("Account", "Updates", "Screens", "Time", "Global", "Notifications", "Quests"));
    Game().Tap(FieldOf<Button>(OpenMenu(), "m_DownButton"));
    Play("debug:close");

    // Removed while the menu is closed, so the list has to be built from the present groups when
    // it opens again.
    Game().Service<DebugService>()->RemoveGroup("Updates");
    Play("tap:m_OptionsButton wait:OptionsScreen tap:m_DebugButton seconds:0.2");
    EXPECT_THAT(ListedGroups(), ElementsAre("Account", "Screens", "Time", "Global", "Notifications", "Quests"));
    const auto list = FieldOf<ScrollView>(OpenMenu(), "m_ScrollRect");
    // 0 is the bottom of the list and 1 the top. The Down button moved it there before the menu
    // was closed.
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001);
    Game().Tap(FieldOf<Button>(OpenMenu(), "m_TopButton"));
    EXPECT_NEAR(list->NormalizedPosition().y, 1, 0.001);
    Game().Tap(FieldOf<Button>(OpenMenu(), "m_BackButton"));
    EXPECT_FALSE(OpenMenu());
}

TEST_F(DebugMenu, GoldAndSkinsAreSavedUntilEverythingIsCleared) {
    Play("debug:+10000_Gold debug:+100000_Gold");
    Relaunch();
    EXPECT_EQ(Common().Coins(), 110'000);

    Play("debug:Unlock_Skins");
    Relaunch();
    EXPECT_THAT(Common().UnlockedCharacters(),
                SizeIs(Quenwick::Settings::SettingsManager::PlayerCharacterSettings()->GetChildCount()));

    Play("debug:Lock_Skins");
    Relaunch();
    // Locking spares the character in use, so the player is never left without one.
    EXPECT_THAT(Common().UnlockedCharacters(), ElementsAre(Common().CurrentCharacterID()));

    Play("debug:CLEAR_ME");
    EXPECT_TRUE(Application::IsQuitRequested());
    Relaunch();
    EXPECT_EQ(Common().Coins(), 0);
    // Clearing takes the tester preference along, so the tools are off after this start.
    EXPECT_FALSE(ServiceKeyView::TesterOn());
}

TEST_F(DebugMenu, EachResetTakesBackItsOwnUpgrade) {
    // A function instead of a stored array, because Relaunch loads the progress anew and the
    // tracks have to be fetched from it again.
    const auto tracks = [&] {
        return std::array{Common().KickForceTier(), Common().MaxMultiplierTier(), Common().RunSpeedTier()};
    };
    const auto tiersAfter = [&](std::string_view steps) {
        Play(steps);
        Relaunch();
        std::vector<int> tiers;
        for (const auto& track : tracks())
            tiers.push_back(track->GetCurrentTierIndex(/*includingTempAddition=*/false));
        return tiers;
    };
    // Each track goes from tier 0 to 1, so that a reset shows as a single 0.
    for (const auto& track : tracks())
        track->BuyNextTier(/*payForTier=*/false);

    // The resets add up in the order of the array: (0, 1, 1), then (0, 0, 1), then (0, 0, 0).
    EXPECT_THAT(tiersAfter("debug:Reset_Kick_Force"), ElementsAre(0, 1, 1));
    EXPECT_THAT(tiersAfter("debug:Reset_Multiplier"), ElementsAre(0, 0, 1));
    EXPECT_THAT(tiersAfter("debug:Reset_Run_Speed"), ElementsAre(0, 0, 0));
}

TEST_F(DebugMenu, SwitchesTheReviveTheTimeScaleAndTheFrameRateAndShowsThePopup) {
    const auto director = Game().Service<Gameplay::GameplayDirector>();
    Play("debug:Revive_Off");
    EXPECT_FALSE(director->ContinuePossible());
    Play("debug:Revive_On");
    EXPECT_TRUE(director->ContinuePossible());

    Play("debug:Scale_10x seconds:0.1");
    EXPECT_EQ(Time::Scale(), 10);
    Play("debug:Scale_1x seconds:0.1");
    EXPECT_EQ(Time::Scale(), 1);

    for (const int rate : {120, 60, 30, 15, -1}) {
        // Set to 1 before each command, so that the 0 found afterwards is the command's doing.
        Display::SetVSyncCount(1);
        Play(fmt::format("debug:FPS_{}", rate));
        EXPECT_EQ(Time::TargetFrameRate(), rate);
        EXPECT_EQ(Display::VSyncCount(), 0);
        EXPECT_EQ(Feedback(), fmt::format("SetFPS {}", rate));
    }

    Play("debug:Internet_popup wait:NoInternetScreen");
    // The popup can only be seen if the command also closes the debug menu.
    EXPECT_FALSE(OpenMenu());
}

TEST_F(DebugMenu, ReplacesTheQuestsOfOnePeriodAndFiresBadges) {
    using enum QuestPeriod;
    for (const QuestPeriod reset : {Daily, Weekly, Monthly}) {
        std::map<QuestPeriod, Ref<QuestUserData::Quest>> before;
        for (const QuestPeriod period : {Daily, Weekly, Monthly})
            before[period] = Data().QuestUserData->GetQuests(period).at(0);

        Play(fmt::format("debug:Reset_{}_Quests", EnumName(reset)));
        // The comparison must hold for the two periods left alone and fail for the one that was
        // reset.
        for (const auto& [period, quest] : before)
            EXPECT_EQ(Data().QuestUserData->GetQuests(period).at(0) == quest, period != reset);
    }

    for (const auto& [id, period] : {std::pair(1, Daily), {2, Weekly}, {3, Monthly}}) {
        EXPECT_FALSE(Data().MiniNotificationsData->HasMiniNotification(id, 0));
        // The badge does not come at once, so the step waits a little over three seconds.
        Play(fmt::format("debug:Mini_{}_Quests seconds:3.1", EnumName(period)));
        EXPECT_TRUE(Data().MiniNotificationsData->HasMiniNotification(id, 0));
    }
}

TEST_F(DebugMenu, OnTheMapTheReviveActionsDoNothing) {
    const auto director = Game().Service<Gameplay::GameplayDirector>();
    // Starts from true, so that Revive_Off, the later of the two commands, would show if it had an
    // effect on the map.
    director->SetContinuePossible(true);
    Game().TopScreen().As<Orvalis::Game::Gui::MainMenuScreen>()->LoadMapScene();

    Play("wait:MapMenuScreen seconds:0.2 debug:Revive_On debug:Revive_Off");
    EXPECT_THAT(ListedGroups(), ElementsAre("Notifications", "Account", "Updates", "Screens", "Time", "Global"));
    EXPECT_TRUE(director->ContinuePossible());
    // Back on the main menu the same command works again, which shows that the map was what
    // disabled it.
    Play("debug:close tap:m_CloseButton wait:MainMenuScreen seconds:0.2 debug:Revive_Off");
    EXPECT_FALSE(director->ContinuePossible());
}

class TimeWarp : public DebugMenu {
protected:
    /// How far the game's clock is ahead. Between two reads of the server it lags by some seconds.
    std::int64_t MinutesAhead() {
        // Rounding to whole minutes absorbs the lag of a few seconds.
        return std::llround(
            (Game().Service<Framework::Core::ITimeService>()->UtcNow() - DateTime::UtcNow()).TotalMinutes());
    }

    static std::int64_t StoredSeconds() {
        // The record stores ticks. One day is 864,000,000,000 of them, which gives 86,400 seconds.
        const Json record = Json::Parse(LocalStorage::Load(kWarpRecord).value());
        return record.At("TimeShift").At("_ticks").AsInteger() / TimeSpan::kTicksPerSecond;
    }
};

TEST_F(TimeWarp, ADayRenewsTheDailyQuestsAtTheNextStart) {
    const auto firstQuest = [&](QuestPeriod period) { return Data().QuestUserData->GetQuests(period).at(0)->ID(); };
    const int daily = firstQuest(QuestPeriod::Daily);
    const int weekly = firstQuest(QuestPeriod::Weekly);
    Relaunch();
    // A start without a warp must not write a record.
    EXPECT_FALSE(LocalStorage::Exists(kWarpRecord));

    Play("debug:Timer_Shift_+1day");
    EXPECT_EQ(LocalStorage::Load(kWarpRecord), R"({"Enabled":true,"TimeShift":{"_ticks":864000000000}})");
    // The shift alone does not replace the quests of the running game; only the next start
    // compares the dates.
    EXPECT_EQ(firstQuest(QuestPeriod::Daily), daily);

    Relaunch();
    EXPECT_NE(firstQuest(QuestPeriod::Daily), daily);
    // One day ahead is still the same week here, so the weekly quest stays.
    EXPECT_EQ(firstQuest(QuestPeriod::Weekly), weekly);
    Play("seconds:2");
    EXPECT_THAT(DebugOverlay::Labels(), ElementsAre(Field(&DebugLabel::Text, StartsWith("Time: 03/11/2025 15:00:"))));
}

TEST_F(TimeWarp, AResetUnshiftsTheClockOnlyUntilTheWarpIsAppliedAgain) {
    Play("debug:Timer_Shift_+1hour debug:Timer_Shift_+1min");
    EXPECT_EQ(Feedback(), "Time shift is 01:01:00s");
    // Shifts add up: 60 minutes and 1 minute.
    EXPECT_EQ(MinutesAhead(), 61);

    Play("debug:Reset_Timer_Warp");
    EXPECT_EQ(MinutesAhead(), 0);
    // Switching the warp on again brings back all 61 minutes, so the reset had kept the stored
    // shift.
    Play("debug:Enable_Timer_Warp");
    EXPECT_EQ(MinutesAhead(), 61);

    Play("debug:Reset_Timer_Warp");
    // The stored warp is applied at the next start even with tester mode off.
    ServiceKeyView::SetTesterOn(false);
    Relaunch();
    EXPECT_EQ(MinutesAhead(), 61);
}

TEST_F(TimeWarp, TheShiftGrowsByItsSpeedEachSecondAndTheSpeedStopsAtZero) {
    const auto growthInTenSeconds = [&] {
        const std::int64_t before = StoredSeconds();
        Play("seconds:10");
        return StoredSeconds() - before;
    };
    Play("debug:Timer_Speed_-1s/s");
    // The speed starts at zero and cannot go below it.
    EXPECT_EQ(growthInTenSeconds(), 0);

    // Had the step below zero been remembered, these two would give only 1 second per second
    // instead of 2.
    Play("debug:Timer_Speed_+1s/s debug:Timer_Speed_+1s/s");
    EXPECT_EQ(Feedback(), "Time per second is 2s");
    EXPECT_THAT(growthInTenSeconds(), AnyOf(18, 20)); // each step is due a frame after its second
    Play("debug:Timer_Speed_-1s/s");
    // At a speed of 1, ten seconds hold nine or ten steps of one second each.
    EXPECT_THAT(growthInTenSeconds(), AnyOf(9, 10));
    Play("debug:Reset_Timer_Warp");
    EXPECT_EQ(growthInTenSeconds(), 0);
}

TEST_F(TimeWarp, AnUnreadableRecordIsMovedAsideAndANewOneBegins) {
    // Cut off in the middle of a key, so it cannot be parsed.
    const std::string damaged = R"({"Enabled":true,"TimeShift":{"_ti)";
    LocalStorage::Save(kWarpRecord, damaged);
    Relaunch();
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("time-warp record")));

    Play("debug:Timer_Shift_+1min");
    // The new record starts from no shift, so one minute gives exactly 60 seconds.
    EXPECT_EQ(StoredSeconds(), 60);
    // The damaged text is kept unchanged under a new name beside the record.
    EXPECT_EQ(File::Read(LocalStorage::GetFilePathFromId(kWarpRecord).string() + ".unreadable-1"), damaged);
}

} // namespace
