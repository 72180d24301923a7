/*
 * Drives a text label through a spawned object and checks the strings that reach its Text
 * component. Label hooks OnSetText, so writes land in m_Written in order, and the tests compare
 * that list after direct calls or after simulated time has run.
 */
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/screens/text_helper.h"
#include "support/engine_test.h"

#include <string>
#include <vector>

using namespace Engine;
using Orvalis::Framework::Screens::TextHelper;
using testing::ElementsAre;

namespace {

class TextHelperTest : public Testing::EngineTest {
protected:
    // The argument is spliced into the JSON of the component, so it must be empty or a list of
    // members without braces.
    Ref<TextHelper> Label(const std::string& fields = "") {
        RegisterTypes<TextHelper>();
        const auto object = Spawn(R"({"rect": {}, "components": {"Text": {}, "TextHelper": {)" + fields + "}}}");
        const auto helper = object->GetComponent<TextHelper>();
        helper->OnSetText = [this, object] { m_Written.push_back(object->GetComponent<Text>()->GetText()); };
        return helper;
    }

    std::vector<std::string> m_Written;
};

TEST_F(TextHelperTest, FormatsNumbersAndWritesOnlyChanges) {
    const auto label = Label(R"("_clearZero": true)");
    label->SetPrefix("x");
    label->SetNumber(1234567);
    label->SetNumber(1234567);
    label->SetNumber(0);
    label->SetText(2.5f, 0);
    label->SetText(1.23456f, 5);
    // Five calls leave four entries: the repeated 1234567 changes nothing, zero drops even the
    // prefix, 2.5 becomes 2, and 1.23456 stops at three decimals although 5 is passed.
    EXPECT_THAT(m_Written, ElementsAre("x1,234,567", "", "x2", "x1.235"));
}

TEST_F(TextHelperTest, CountTakesRealTimeAndAReplacedOneNeverFinishes) {
    const auto label = Label();
    int signals = 0;
    label->SIGNAL_ANIMATION_TEXT_COMPLETED.AddListener([&] { ++signals; });
    // If the count followed scaled time, it would stand near 125 after half a second and not near
    // 500.
    Time::SetScale(0.25f);

    const auto replaced = label->SetNumberWithAnimation_Task(1000, 1, 0, {}, [] { ADD_FAILURE(); });
    RunFor(0.5);
    EXPECT_NEAR(label->_currentNumber, 500, 20);
    const auto count = label->SetNumberWithAnimation_Task(10, 0.5f);
    RunFor(0.6);
    EXPECT_TRUE(replaced.IsDone() && count.IsDone());
    EXPECT_EQ(m_Written.back(), "10");
    EXPECT_EQ(signals, 1);
}

TEST_F(TextHelperTest, ThrottledCountShorterThanItsIntervalWritesOnlyTheEnd) {
    const auto label = Label(R"("_OverrideDurationUpdate": true, "_UpdateDuration": 1)");
    Await(label->SetNumberWithAnimation_Task(50, 0.5f));
    EXPECT_THAT(m_Written, ElementsAre("50"));
}

} // namespace
