/*
 * Follows quests from progress and claim to renewal, and through a spell of missing settings,
 * mostly by what the quest screen and the badges show. Opening the quest screen is itself the
 * progress that these quests count, so a test that opens it to look also adds a visit. A start
 * time is set between quitting and the next launch, and changed asset texts are put in after
 * Game() and before the first step. Counts, badges and lists carry over from one launch to the
 * next within a test.
 */
#include "engine/assets/asset_files.h"
#include "engine/core/globals.h"
#include "engine/ui/text.h"
#include "framework/settings/short_guid.h"
#include "game/gui/quests/quest_list_widget.h"
#include "outside/ads/local_ad_mediation.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

using namespace Engine;
using namespace Quenwick::Gameplay::Quests;
using namespace testing;
using Gui::Widgets::SimpleQuestWidget;
using Quenwick::User::DataModules::QuestPeriod;

namespace {

// The shipped daily quests ask for 1, 3 and 5 visits, and the first weekly one for 7.
class QuestsTest : public Testing::PlayTest {
protected:
    // Starts the game first if it was quit, and adds one visit to each unfinished quest.
    void Open() { Play("wait:MainMenuScreen tap:m_QuestsButton wait:QuestsMenuScreen"); }
    void Close() { Play("key:Escape wait:MainMenuScreen"); }
    void Visit(int times) {
        for (int i = 0; i < times; ++i) {
            Open();
            Close();
        }
    }

    // The start time is read at launch, so a running game has to be quit before it changes.
    void RelaunchAt(DateTime time) {
        Quit();
        m_Options.Launch.VirtualStart = time;
        Play("wait:MainMenuScreen");
    }

    // Hidden texts are left out, so a missing "Claim" in the result means that the button is not
    // shown.
    static std::vector<std::string> VisibleTexts(const Engine::Ref<Component>& root) {
        std::vector<std::string> texts;
        for (const auto& text : root->GetComponentsInChildren<Text>()) {
            if (text->IsActiveAndEnabled())
                texts.push_back(text->GetText());
        }
        return texts;
    }
    std::vector<std::string> Texts() { return VisibleTexts(Game().TopScreen()); }
    std::vector<std::string> MenuBadge() { return VisibleTexts(Find<Transform>("QuestBadge")); }
    std::vector<Engine::Ref<SimpleQuestWidget>> Rows() {
        return Game().TopScreen()->GetComponentsInChildren<SimpleQuestWidget>();
    }

    // The dialog covers the quest screen, and further taps there need it closed first.
    void Acknowledge(const std::string& message) {
        Play("wait:OkDialogScreen");
        EXPECT_THAT(Texts(), Contains(message));
        Play("tap:m_OkButton wait:QuestsMenuScreen");
    }

    int FirstId(QuestPeriod period) { return Data().QuestUserData->GetQuests(period).at(0)->ID(); }
};

TEST_F(QuestsTest, FinishedQuestsCarryABadgeUntilTheyAreClaimedWithOrWithoutVideo) {
    Play("wait:MainMenuScreen");
    EXPECT_THAT(MenuBadge(), IsEmpty());
    // Three visits finish the quests for 1 and for 3, hence a badge of 2. The opening below is the
    // fourth visit, which the quest for 5 shows as 4 / 5.
    Visit(3);
    EXPECT_THAT(MenuBadge(), ElementsAre("2"));

    Open();
    EXPECT_THAT(VisibleTexts(Rows().at(1)), ElementsAre("10", "Open your quests 3 times", "3 / 3", "Claim", "x2"));
    EXPECT_THAT(VisibleTexts(Rows().at(2)), ElementsAre("10", "Open your quests 5 times", "4 / 5"));

    Play("tap:m_ClaimButton");
    Acknowledge("Your reward is: 10");
    // With the first quest claimed, the tap reaches the one for 3 visits. Watching the video
    // doubles its 10 to 20.
    Play("tap:m_ClaimRewardButton ad:watch");
    Acknowledge("Your reward is: 20");
    EXPECT_THAT(Rows(), SizeIs(1));
    Close();
    EXPECT_THAT(MenuBadge(), IsEmpty());
    EXPECT_EQ(Common().Coins(), 0);

    Quit();
    // With the 3 + 1 visits from before, these make 7: enough for the daily quest for 5 and the
    // weekly one for 7.
    Visit(3);
    EXPECT_THAT(MenuBadge(), ElementsAre("2")) << "the third daily quest and the first weekly one";
    Open();
    EXPECT_THAT(VisibleTexts(Rows().at(1)), Not(Contains("Claim")));
}

TEST_F(QuestsTest, ACountSurvivesARestartAndTheLastTabIsKept) {
    Visit(2);
    Quit();
    // The two saved visits and this one make three.
    Open();
    EXPECT_THAT(Texts(), IsSupersetOf({"Daily Quests", "3 / 5"}));

    // The choice of tab must outlive the screen. On reopening, the fourth visit shows as 4 / 30,
    // and the daily list's 4 / 5 stays hidden.
    Play("tap:m_MonthlyButton");
    Close();
    Open();
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"Monthly Quests", "4 / 30"}), Not(Contains("4 / 5"))));
}

TEST_F(QuestsTest, AFailedOrSkippedVideoAndARefusedClaimAnnounceNoReward) {
    Open();
    // The opening has finished the first quest. A dialog would cover the quest screen within the
    // second, so its name on top shows that none came.
    Play("tap:m_ClaimRewardButton ad:skip seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "QuestsMenuScreen");

    dynamic_cast<Outside::LocalAdMediation&>(Installed<Outside::IAdMediation>()).SetHasVideos(false);
    Play("tap:m_ClaimRewardButton");
    Acknowledge("No Video available.");
    // The failed video has not used up the claim.
    EXPECT_THAT(VisibleTexts(Rows().at(0)), Contains("Claim"));

    // An unfinished row shows no claim button, so the claim is made on the widget directly. It
    // must end in a logged error and no dialog.
    Rows().at(1)->ClaimReward(false).Forget();
    Play("seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "QuestsMenuScreen");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("not in Done state Ready")));
}

TEST_F(QuestsTest, EachListIsRenewedByTheFirstStartAfterItsTime) {
    // One launch with what it must find, in the order daily, weekly, monthly: the number of each
    // list's first quest and the time of its next renewal.
    struct Start {
        DateTime Time;
        std::array<int, 3> FirstIds;
        std::array<DateTime, 3> Renewals;
    };
    const auto at4 = [](int month, int day) { return DateTime(2024, month, day, 4); };
    // Numbers run on across the lists, three to a list. The first start hands out 1 to 9. On 1
    // February at 4:01 the daily list takes 10 to 12 and the monthly one 13 to 15, while the
    // weekly list keeps 4. Days without a start are not made up for: by 6 February the daily list
    // has moved on just once, to 16.
    for (const Start& start : {
             Start{{2024, 1, 31, 10}, {1, 4, 7}, {at4(2, 1), at4(2, 5), at4(2, 1)}},
             Start{{2024, 2, 1, 3, 59}, {1, 4, 7}, {at4(2, 1), at4(2, 5), at4(2, 1)}},
             Start{{2024, 2, 1, 4, 1}, {10, 4, 13}, {at4(2, 2), at4(2, 5), at4(3, 1)}},
             Start{{2024, 2, 6, 2}, {16, 19, 13}, {at4(2, 7), at4(2, 12), at4(3, 1)}},
             Start{{2024, 3, 10, 15}, {22, 25, 28}, {at4(3, 11), at4(3, 18), at4(4, 1)}}, // a Sunday
         }) {
        SCOPED_TRACE(start.Time.ToString());
        RelaunchAt(start.Time);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(FirstId(QuestPeriod(i)), start.FirstIds[i]);
            EXPECT_EQ(Data().QuestUserData->GetTimeToRefresh(QuestPeriod(i)), start.Renewals[i]);
        }
        // The visit at the end of each round finishes the first daily quest. At 3:59 the list is
        // still the old one, so its badge is there. The later starts renew the daily list and drop
        // the badge, and the first start has no earlier visit.
        EXPECT_EQ(MenuBadge().size(), start.Time == DateTime(2024, 2, 1, 3, 59) ? 1 : 0) << "badges go with their list";
        Visit(1);
    }
}

TEST_F(QuestsTest, TheCountdownRunsOutWithoutRenewingAnything) {
    // This first launch sets the daily renewal for 4:00 on the next day. The second one starts 30
    // seconds before it.
    RelaunchAt({2025, 3, 11, 3});
    RelaunchAt({2025, 3, 12, 3, 59, 30});
    Open();
    EXPECT_THAT(Texts(), Contains("Refresh in 30s"));
    // Ten seconds past the renewal, the old list and its count of 1 / 3 must still stand.
    Play("seconds:40");
    EXPECT_THAT(Texts(), IsSupersetOf({"Refresh next session.", "1 / 3"}));
}

TEST_F(QuestsTest, AGoalWithoutATargetNeverEndsAndAMalformedDescriptionIsShownAsItIs) {
    // The game has to exist before its asset texts are replaced, and they must be replaced before
    // the first step loads them.
    Game();
    AssetFiles::AddText("Settings/Quests/DailyQuests/Hello/Goals/OpenQuests.json",
                        R"({"type": "GoalOpenQuestScreenSettings", "ID": "Goal-Hello-----------A",
                            "Description": {"m_TermId": "Broken"}, "ItemCount": 0})");
    AssetFiles::AddText("Texts/Terms.json",
                        R"({"type": "TermTable", "languages": [{"name": "English", "terms": {"Broken": "Do {1}"}}]})");
    Open();
    EXPECT_THAT(VisibleTexts(Rows().at(0)), ElementsAre("10", "Do {1}", "1 / 0"));
    // A target of 0 gives a progress of 0 although one visit is counted, so the quest never
    // becomes claimable.
    EXPECT_EQ(Data().QuestUserData->GetQuests(QuestPeriod::Daily).at(0)->GetProgress(), 0);
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(StartsWith("Goal description parsing failed ")));
}

TEST_F(QuestsTest, APlainRowShowsTheRewardAsText) {
    Game();
    // The shipped row is copied under a second name first, because the next call replaces the
    // original. The new row can then include the copy instead of itself, and its null takes out
    // the component for several rewards.
    AssetFiles::AddText("Templates/Widgets/IconRow.json", AssetFiles::Read("Templates/Widgets/QuestRow.json"));
    AssetFiles::AddText("Templates/Widgets/QuestRow.json", R"({"include": "Templates/Widgets/IconRow", "components": {
        "MultiRewardsQuestWidget": null,
        "SimpleQuestWidget": {
            "m_Description": "Description", "m_ProgressBar": "Progress", "m_ProgressText": "Progress/Label",
            "m_ClaimButton": "Claim", "m_ClaimRewardButton": "ClaimDouble", "m_RewardValue": "Reward/Amount"}}})");
    Open();
    EXPECT_THAT(VisibleTexts(Rows().at(1)), ElementsAre("10", "Open your quests 3 times", "1 / 3"));
}

struct Damage {
    const char* File;    ///< Below assets/: the quest's own settings, or its goal's.
    const char* Id;      ///< The ID that the damage cuts short.
    const char* LeftOut; ///< How the log names what the quest lacks.
};

// GoogleTest finds this by name and uses it to print the parameter. Without it, a failure would
// show the bytes of three pointers.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.File;
}

class AStoredQuestWithoutItsSettings : public QuestsTest, public WithParamInterface<Damage> {
protected:
    /// Cuts the ID short, as a careless edit would. Call it between `Game()` and the first step.
    void Damage() {
        const std::string file = GetParam().File;
        std::string text = AssetFiles::Read(file);
        // Keeps the first 11 characters, so "Quest-Hello----------A" becomes "Quest-Hello". If the
        // ID were not in the file, replace would throw and fail the test instead of leaving the
        // file undamaged.
        text.replace(text.find(GetParam().Id), std::strlen(GetParam().Id), std::string(GetParam().Id, 11));
        AssetFiles::AddText(file, text);
    }
    // The tab's caption, followed by its badge when there is one.
    std::vector<std::string> Tab() { return VisibleTexts(Find<Transform>("DailyTab")); }
    std::vector<int> DailyIds() {
        std::vector<int> ids;
        for (const auto& quest : Data().QuestUserData->GetQuests(QuestPeriod::Daily))
            ids.push_back(quest->ID());
        return ids;
    }
};

// The quest cannot be played while its settings are missing, and the player loses nothing by it: the launch after the
// repair gives it back as it was, claim and badge with it. Only the period's renewal replaces it, and a renewal
// without the settings leaves it out until they are back.
TEST_P(AStoredQuestWithoutItsSettings, IsLeftOutOfPlayUntilTheRepair) {
    // The launches up to the renewal share this start, so the daily list is the same one
    // throughout.
    m_Options.Launch.VirtualStart = DateTime(2024, 3, 12, 10);
    Visit(3);
    // Noted before the damage, to tell later whether the same quest came back or a new one took
    // its place.
    const int hello = FirstId(QuestPeriod::Daily);
    Quit();

    Game();
    Damage();
    Open();
    const std::string guid = Quenwick::Settings::ShortGuid::Decode(GetParam().Id).ToString();
    EXPECT_THAT(Game().TakeErrors(), AllOf(Contains(StartsWith("Missing SettingsID " + guid)),
                                           Contains(fmt::format("The quest list leaves out {} {}, which is missing",
                                                                GetParam().LeftOut, GetParam().Id))
                                               .Times(1)));
    // An assertion, since the rows are read by index next. With the first quest left out, the one
    // for 3 visits moves up to row 0.
    ASSERT_THAT(Rows(), SizeIs(2));
    EXPECT_THAT(VisibleTexts(Rows().at(0)), ElementsAre("10", "Open your quests 3 times", "3 / 3", "Claim", "x2"));
    EXPECT_THAT(Tab(), ElementsAre("Daily", "1")) << "a badge goes with what is shown";
    Close();
    EXPECT_THAT(MenuBadge(), ElementsAre("1"));
    Quit();

    // This launch leaves the files undamaged, which stands for the repair. The visit is the fifth,
    // after three at the start and one with the damage, so the quest for 5 is now finished as
    // well.
    Open();
    ASSERT_THAT(Rows(), SizeIs(3));
    EXPECT_EQ(FirstId(QuestPeriod::Daily), hello);
    EXPECT_THAT(VisibleTexts(Rows().at(0)), ElementsAre("10", "Check in on your quests", "1 / 1", "Claim", "x2"));
    EXPECT_THAT(Tab(), ElementsAre("Daily", "3")) << "with the quest that this showing finished";
    Play("tap:m_ClaimButton");
    Acknowledge("Your reward is: 10");
    EXPECT_THAT(Tab(), ElementsAre("Daily", "2"));
    Close();

    // A record kept to the period's end goes with the period's other quests.
    Quit();
    // One hour past the daily renewal at 4:00, with the settings damaged again before the first
    // step.
    m_Options.Launch.VirtualStart = DateTime(2024, 3, 13, 5);
    Game();
    Damage();
    Play("wait:MainMenuScreen");
    // The missing settings are logged again here. That was checked above, so the errors are just
    // taken away.
    Game().TakeErrors();
    const std::vector<int> renewed = DailyIds();
    // The old list had the numbers hello to hello + 2. With 1 to 3 on the first day, each new
    // number must be above 3, so no old quest is left over.
    EXPECT_THAT(renewed, AllOf(SizeIs(Ge(2U)), Each(Gt(hello + 2))));
    EXPECT_THAT(MenuBadge(), IsEmpty());

    // With its settings back, the quest joins the renewed list the same day, under a number of its own.
    Relaunch();
    const std::vector<int> whole = DailyIds();
    // The returning quest adds one number and leaves those of the others as they were.
    EXPECT_THAT(whole, AllOf(SizeIs(renewed.size() + 1), IsSupersetOf(renewed), Each(Gt(hello + 2))));
    Relaunch();
    // A further launch on the same day must not add the quest a second time.
    EXPECT_EQ(DailyIds(), whole);
}

// The same course is run with the quest's own settings missing and with its goal's. The last
// argument names the two cases "Quest" and "Goal" in the test's output.
INSTANTIATE_TEST_SUITE_P(Of, AStoredQuestWithoutItsSettings,
                         Values(Damage{"Settings/Quests/DailyQuests/Hello.json", "Quest-Hello----------A", "the quest"},
                                Damage{"Settings/Quests/DailyQuests/Hello/Goals/OpenQuests.json",
                                       "Goal-Hello-----------A", "the quest Hello for its goal"}),
                         [](const auto& info) { return info.index == 0 ? std::string("Quest") : std::string("Goal"); });

} // namespace
