/*
 * Runs the quest framework on a tiny configuration written as JSON assets: the quest Long with the
 * goals Out and Back, and the quest Idle with none. The fixture loads the settings, makes the
 * quests and hands them to a WalkSystem, which notes the id of every quest that finishes. Tests
 * move a quest on by stepping its goals. For the storage tests the quests are turned into JSON,
 * read back with Read and handed to the system again with Activate.
 */
#include "engine/serialization/codecs.h"
#include "framework/core/helpers/zip_helper.h"
#include "framework/settings/short_guid.h"
#include "game/monetisation/quests/quest_system_base.h"
#include "support/engine_test.h"
#include "support/settings_assets.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Quenwick::Gameplay::Quests;
using namespace Quenwick::Settings;
using namespace Quenwick::Settings::Quests;
using namespace testing;
using namespace Testing;

namespace {

// A goal that is reached after Target steps. It counts only between OnActivate and OnDeActivate.
struct StepsGoal : Goal {
    StepsGoal(const GoalSettingsId& id, int target) : Goal(id), Target(target) {}

    void Step() {
        // The order of the two conditions matters: a goal that is not listening must not raise
        // Count, or a step after the end would push the progress past 1.
        if (IsListening && ++Count >= Target)
            Finished();
    }

    // Target is the divisor and so must not be zero.
    float GetProgress() const override { return static_cast<float>(Count) / static_cast<float>(Target); }
    std::string GetProgressText() const override { return {}; }
    std::string GetDescription() const override { return {}; }
    void OnActivate() override { IsListening = true; }
    void OnDeActivate() override { IsListening = false; }
    // The order here is the order in the stored text: the base's Status, then Target, then Count.
    // IsListening is left out, because activation sets it again.
    void Fields(FieldList& fields) override {
        Goal::Fields(fields);
        fields.Add("Target", Target);
        fields.Add("Count", Count);
    }

    int Target;
    int Count = 0;
    bool IsListening = false;
};

struct StepsGoalSettings : GoalSettings {
    std::shared_ptr<Goal> CreateGoal(const GoalSettingsId& id) const override {
        // New goals take two steps. A goal read from storage gets its stored Target instead.
        return std::make_shared<StepsGoal>(id, 2);
    }
};

struct Walk : QuestSettingsBase {};

struct Walks : QuestSettingsCollectionBase {
    void OnInitialize() override { CreateSettingsCollection(TypeOfSetting<Walk>()); }
};

struct WalksRoot : BaseSettingsManager {
    void OnInitialize() override { ConstructSettings<Walks>("Walks"); }
};

// Opens m_Quests to the fixture and keeps one entry per finish, so a quest that finished twice
// would show up twice.
struct WalkSystem : QuestSystemBase {
    using QuestSystemBase::m_Quests;
    void QuestFinished(Quest& quest) override { Finished.push_back(quest.ID()); }
    std::vector<int> Finished;
};

class QuestFramework : public Testing::EngineTest {
protected:
    QuestFramework() {
        RegisterTypes<WalksRoot, Walks, Walk, GoalSettingsCollection, StepsGoalSettings>();
        AddSettings("SettingsManager", "WalksRoot", "Root");
        // The names listed under "K" are those of the child assets that follow. IdleGoals has no
        // such list, which leaves Idle without goals.
        AddSettings("Settings/Walks", "Walks", "Walks", R"(, "K": ["Long", "Idle"])");
        AddSettings("Settings/Walks/Long", "Walk", "Long");
        AddSettings("Settings/Walks/Long/Goals", "GoalSettingsCollection", "LongGoals", R"(, "K": ["Out", "Back"])");
        AddSettings("Settings/Walks/Long/Goals/Out", "StepsGoalSettings", "Out");
        AddSettings("Settings/Walks/Long/Goals/Back", "StepsGoalSettings", "Back");
        AddSettings("Settings/Walks/Idle", "Walk", "Idle");
        AddSettings("Settings/Walks/Idle/Goals", "GoalSettingsCollection", "IdleGoals");
        // Comes after the types and assets are registered, since it loads from them, and before
        // the quests are made, since those refer to the loaded settings.
        BaseSettingsManager::LoadSetting(0);

        // The ids follow the list's size: Long becomes 1 and Idle 2.
        for (const char* name : {"Long", "Idle"})
            m_Quests.push_back(std::make_shared<Quest>(QuestSettingsId(GuidNamed(name)), m_Quests.size() + 1));
        Activate();
    }

    // Replaces the system's whole list, so after a Read the earlier quests are no longer in it.
    void Activate() {
        m_System->m_Quests.assign(m_Quests.begin(), m_Quests.end());
        m_System->ActivateQuests();
    }

    // Index 0 is Out and 1 is Back. The goal is looked up on each call because Read puts new
    // quests in place of the old; a reference should not be kept across it.
    StepsGoal& LongGoal(int index) { return *m_Quests.at(0)->Goals().at(index).As<StepsGoal>(); }

    /// Reads them as the player's data does.
    QuestList Read(const std::string& stored) {
        QuestList list;
        FromJson(stored, list);
        m_Quests.clear();
        for (const StoredQuest& quest : list) {
            // An entry without a live quest stays in the returned list but does not reach
            // m_Quests.
            if (quest.Live)
                m_Quests.push_back(quest.Live);
        }
        return list;
    }

    std::vector<std::shared_ptr<Quest>> m_Quests;
    std::shared_ptr<WalkSystem> m_System = std::make_shared<WalkSystem>();
};

TEST_F(QuestFramework, AQuestIsDoneWithItsLastGoalAndCanBeClaimedOnce) {
    Quest& quest = *m_Quests[0];
    // Out is full after two steps and ignores the third, and Back has one of two. The quest's
    // progress is the mean of 1 and 0.5, which is 0.75.
    for (const int goal : {0, 0, 0, 1})
        LongGoal(goal).Step();
    EXPECT_EQ(quest.GetProgress(), 0.75f);
    EXPECT_EQ(m_Quests[1]->GetProgress(), 0) << "it has no goals";
    EXPECT_FALSE(m_System->ClaimReward(quest));
    EXPECT_EQ(quest.Status(), QuestStatus::Ready) << "a refused claim must not lose the quest";

    LongGoal(1).Step();
    // Finishing a goal again must not finish the quest again: one entry is expected below.
    LongGoal(1).Finished();
    EXPECT_THAT(m_System->Finished, ElementsAre(1));
    EXPECT_TRUE(m_System->ClaimReward(quest));
    EXPECT_FALSE(m_System->ClaimReward(quest));

    const std::string refusal =
        "Claiming Quest " + quest.SettingsID().GetID().ToString() + " which is not in Done state ";
    EXPECT_THAT(TakeErrors(), ElementsAre(refusal + "Ready", refusal + "Claimed"));
}

TEST_F(QuestFramework, AStoredQuestGoesOnWhereItWas) {
    // Finished without a step, so the record shows Status 2 beside a Count of 0.
    LongGoal(0).Finished();
    // Differs from the 2 of the settings, so that the test can tell which of the two applies after
    // reading.
    LongGoal(1).Target = 3;
    LongGoal(1).Step();

    // Builds the expected record of one goal. The goal's own fields are stored as compressed JSON
    // inside a string, and the doubled braces are plain braces to fmt.
    const auto goal = [](const char* name, const char* json) {
        return fmt::format(R"({{"SettingsId":{{"I":"{}","m_QuestId":{{"I":"{}"}}}},"Data":"{}"}})", IdText(name),
                           IdText("Long"), Framework::Utilities::ZipHelper::Compress(json));
    };
    const std::string stored = ToJson(QuestList{{m_Quests[0]}});
    EXPECT_EQ(stored, fmt::format(R"([{{"m_ID":1,"m_SettingsId":{{"I":"{}"}},"m_Status":1,"m_GoalData":[{},{}]}}])",
                                  IdText("Long"), goal("Out", R"({"Status":2,"Target":2,"Count":0})"),
                                  goal("Back", R"({"Status":1,"Target":3,"Count":1})")));

    Read(stored);
    Activate();
    EXPECT_FALSE(LongGoal(0).IsListening);
    // Raises Count from 1 to 2, which would finish a goal with the target from the settings. The
    // stored target needs the third step.
    LongGoal(1).Step();
    EXPECT_THAT(m_System->Finished, IsEmpty()) << "the stored target wins over the settings";
    LongGoal(1).Step();
    EXPECT_THAT(m_System->Finished, ElementsAre(1));
}

// Its record is written back as it was read, so that the quest returns with its settings.
TEST_F(QuestFramework, AStoredQuestWhoseSettingsAreGoneIsLeftOutButKept) {
    const QuestList list = {{m_Quests[0]}, {m_Quests[1]}};
    const std::string stored = ToJson(list);
    for (const auto& [gone, leftOut] :
         {std::pair{"Long", "the quest"}, std::pair{"Back", "the quest Long for its goal"}}) {
        std::string text = stored;
        // Replaces the first occurrence alone. For Long that is the quest's own settings id, so
        // the goals still name the old quest; for Back it is the goal's id.
        text.replace(text.find(IdText(gone)), IdText(gone).size(), IdText("Gone"));
        const QuestList read = Read(text);
        // Losing one goal costs the whole quest: in both cases only Idle, id 2, comes alive, while
        // the list read keeps both records.
        EXPECT_THAT(m_Quests, ElementsAre(Pointee(Property(&Quest::ID, 2))));
        EXPECT_THAT(read, ElementsAre(Field(&StoredQuest::ID, 1), Field(&StoredQuest::ID, 2)));
        EXPECT_EQ(ToJson(read), text);
        EXPECT_THAT(TakeErrors(), AllOf(Contains(StartsWith("Missing SettingsID " + GuidNamed("Gone").ToString())),
                                        Contains(HasSubstr(" leaves out ")).Times(1),
                                        Contains(fmt::format("The quest list leaves out {} {}, which is missing",
                                                             leftOut, IdText("Gone")))));
    }
}

} // namespace
