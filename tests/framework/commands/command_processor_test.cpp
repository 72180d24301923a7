/*
 * Checks in which order a CommandProcessor runs commands and when it skips, drops or releases
 * them. Chore and Flag write to one shared list of calls, which TakeCalls returns and empties, so
 * each expectation covers what happened since the last one. A Chore stays running until Finish is
 * called, by the test or by its own Work, and that is what lets the next command in the queue
 * start. Process queues the commands of a category, and the processor then works through them one
 * at a time.
 */
#include "engine/core/globals.h"
#include "engine/core/waits.h"
#include "framework/commands/command_processor.h"
#include "support/engine_test.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Framework::Commands;
using namespace Framework::Conditions;
using Orvalis::HashString;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

using Calls = std::vector<std::string>;

const HashString kA("A");
const HashString kB("B");

/// Runs until the test finishes it, unless it has work of its own.
struct Chore : Command {
    using Command::Command;
    using Command::FinishAfter;

    void OnExecute() override {
        Global<Calls>().push_back(Name());
        if (Work)
            Work(*this);
    }

    std::function<void(Chore&)> Work;
};

struct Flag : Condition {
    explicit Flag(bool value, std::string name = {}) : Value(value), Name(std::move(name)) {}

    void SetContexts(const Ref<Framework::Core::ILocator>&) override { Note("contexts"); }
    void Prepare() override { Note("prepare"); }
    // The comma operator notes the question first and then returns Value.
    bool IsTrue() const override { return Note("ask"), Value; }
    void Note(const std::string& step) const {
        // A flag without a name leaves no trace, so tests that look only at commands get a list
        // free of condition calls.
        if (!Name.empty())
            Global<Calls>().push_back(Name + " " + step);
    }

    bool Value;
    std::string Name;
};

Task<> FailInTheNextFrame() {
    // Waiting a frame makes the failure happen after Process has returned, and not inside the
    // call.
    co_await NextFrame();
    throw std::runtime_error("no dialog");
}

class CommandProcessorTest : public Testing::EngineTest {
protected:
    // The local shared pointer ends with this function, so the returned Ref does not keep the
    // chore alive; it turns false once the processor lets go.
    Ref<Chore> Add(std::string name, int priority, std::vector<HashString> categories = {kA}) {
        const auto chore = std::make_shared<Chore>(priority, std::move(categories), true, false, true);
        chore->SetName(std::move(name));
        m_Processor->RegisterCommand(chore, false);
        return chore;
    }
    static Calls TakeCalls() { return std::exchange(Global<Calls>(), {}); }

    std::shared_ptr<CommandProcessor> m_Processor = std::make_shared<CommandProcessor>();
};

TEST_F(CommandProcessorTest, HigherPrioritiesRunFirstAndEqualOnesInRegistrationOrder) {
    for (const auto& [name, priority] : {std::pair{"five", 5}, {"ten", 10}, {"seven", 7}, {"another seven", 7}})
        Add(name, priority)->Work = &Chore::Finish;
    m_Processor->Process(kA);
    EXPECT_THAT(TakeCalls(), ElementsAre("ten", "seven", "another seven", "five"));
}

TEST_F(CommandProcessorTest, OneRunsAtATimeAndNoneIsQueuedTwice) {
    const auto dialog = Add("dialog", 2);
    const auto both = Add("both", 1, {kA, kB});
    const auto urgent = Add("urgent", 9, {kB});
    // The second kA must add nothing, and kB adds only "urgent", since "both" is already waiting.
    for (const HashString& category : {kA, kA, kB})
        m_Processor->Process(category);
    EXPECT_THAT(TakeCalls(), ElementsAre("dialog"));

    dialog->Finish();
    // A repeated Finish must be ignored, or it would end "both", which has just started, and let
    // "urgent" run.
    dialog->Finish();
    // "both" precedes "urgent" despite its lower priority, because it was queued by an earlier
    // Process call.
    EXPECT_THAT(TakeCalls(), ElementsAre("both"));
    both->Finish();
    urgent->Finish();
    EXPECT_THAT(TakeCalls(), ElementsAre("urgent"));
}

TEST_F(CommandProcessorTest, ABlockingOneShotDropsTheQueueAndLeavesEveryCategory) {
    const auto once = Add("once", 2, {kA, kB});
    once->SetRepeatable(false);
    once->SetBlocking(true);
    once->Work = &Chore::Finish;
    Add("behind", 1);
    EXPECT_THAT(once->ToString(), EndsWith("Chore_P2_CA,B_RFalse_BTrue"));

    m_Processor->Process(kA);
    // Starts nothing, since "once" has left kB too, although it ran through kA.
    m_Processor->Process(kB);
    EXPECT_THAT(TakeCalls(), ElementsAre("once"));
    // The processor held the last owning pointer, so the chore is gone.
    EXPECT_FALSE(once);
    // "behind" was dropped from the queue only, not from its category, so a new call can run it.
    m_Processor->Process(kA);
    EXPECT_THAT(TakeCalls(), ElementsAre("behind"));
}

TEST_F(CommandProcessorTest, AConditionIsAskedAgainAtTheFrontOfTheQueue) {
    const auto flag = std::make_shared<Flag>(true);
    const auto first = Add("first", 3);
    Add("conditional", 2)->SetCondition(flag);
    Add("last", 1);

    m_Processor->Process(kA);
    // The condition was true when the command was queued; it must be asked again when its turn
    // comes.
    flag->Value = false;
    first->Finish();
    EXPECT_THAT(TakeCalls(), ElementsAre("first", "last"));
}

TEST_F(CommandProcessorTest, ADisposedCommandLeavesOnlyTheProcessedCategoryIfRepeatable) {
    const auto flag = std::make_shared<Flag>(true);
    Add("disposed", 2, {kA, kB})->SetDisposeCondition(flag);
    Add("next", 1)->Work = &Chore::Finish;

    // The dispose condition holds, so "disposed" leaves kA without running but stays in kB.
    m_Processor->Process(kA);
    // The condition no longer holds, so kB can run the command, while kA has only "next" left.
    flag->Value = false;
    m_Processor->Process(kA);
    m_Processor->Process(kB);
    EXPECT_THAT(TakeCalls(), ElementsAre("next", "next", "disposed"));
}

TEST_F(CommandProcessorTest, AFailingRoutineIsReportedAndDoesNotHoldTheQueue) {
    // The chore finishes when the routine ends, even by an exception; otherwise "next" would wait
    // for ever.
    Add("broken", 2)->Work = [](Chore& chore) { chore.FinishAfter(FailInTheNextFrame()); };
    Add("next", 1);

    m_Processor->Process(kA);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("broken", "next"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no dialog")));
}

TEST_F(CommandProcessorTest, AConjunctionReachesItsOperandsAndStopsAtTheFirstFalseOne) {
    Add("never", 1)
        ->SetCondition(std::make_shared<ANDCondition>(
            ANDCondition::Operands{std::make_shared<Flag>(false, "x"), std::make_shared<Flag>(true, "y")}));
    m_Processor->Initialize();
    m_Processor->Process(kA);
    // Contexts reach the operands from last to first and preparation from first to last. Only "x"
    // is asked: it is false, so the answer of "y" cannot matter.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("y contexts", "x contexts", "y contexts", "x contexts", "x prepare", "y prepare", "x ask"));
}

} // namespace
