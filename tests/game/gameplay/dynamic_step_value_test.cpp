/*
 * Feeds a meter with a range of 2 to 6 increments and time steps chosen to give exact results, and
 * records each start and end of its automatic run-down.
 */
#include "game/gameplay/dynamic_step_value.h"

#include <gmock/gmock.h>

#include <vector>

using namespace Gameplay;
using testing::ElementsAre;

namespace {

class DynamicStepValueTest : public ::testing::Test {
protected:
    DynamicStepValueTest() {
        m_Meter.MinMax = {2, 6};
        m_Meter.StartValue = 2;
        m_Meter.StepIncrement = 1.5f;
        m_Meter.DecrementRate = 1;
        m_Meter.DecrementTimeout = 0.5f;
        m_Meter.AutoDecrementRate = 2;
        // True marks the start of a run-down and false its end. The Reset below reports nothing,
        // as no run-down is in progress.
        m_Meter.OnAutoDecrement.Add([this](bool running) { m_RunDowns.push_back(running); });
        m_Meter.Reset();
    }

    DynamicStepValue m_Meter;
    std::vector<bool> m_RunDowns;
};

TEST_F(DynamicStepValueTest, StepsUpPausesAndSinksWithinItsRange) {
    m_Meter.Increment();
    m_Meter.OnUpdate(0.5f);
    EXPECT_EQ(m_Meter.Value(), 3.5f);
    m_Meter.OnUpdate(0.5f);
    // The first half second was used up by the timeout; the next one sinks 3.5 to 3, and (3 - 2) /
    // (6 - 2) = 0.25.
    EXPECT_EQ(m_Meter.DeltaValue(), 0.25f);
    m_Meter.OnUpdate(100);
    EXPECT_EQ(m_Meter.Value(), 2);
    m_Meter.Increment(100);
    EXPECT_EQ(m_Meter.DeltaValue(), 1);
    EXPECT_TRUE(m_RunDowns.empty());
}

TEST_F(DynamicStepValueTest, TheShownValueTrailsExceptAfterAResetAndInARunDown) {
    m_Meter.LerpValue = m_Meter.AutoDecrementOnFull = true;
    m_Meter.Increment(2);
    EXPECT_EQ(m_Meter.Value(), 2);
    m_Meter.OnUpdate(0.05f);
    // Halfway from 2 to the real value of 4.
    EXPECT_FLOAT_EQ(m_Meter.Value(), 3);
    m_Meter.Increment(2);
    m_Meter.OnUpdate(0.25f);
    // Reaching 6 starts the run-down at once, without the timeout: 6 - 0.25 * 2 = 5.5.
    EXPECT_EQ(m_Meter.Value(), 5.5f);
    m_Meter.Reset();
    EXPECT_EQ(m_Meter.Value(), 2);
    EXPECT_THAT(m_RunDowns, ElementsAre(true, false));
}

TEST_F(DynamicStepValueTest, ARunDownHeedsOnlyForcedIncrementsAndEndsAtTheBottom) {
    m_Meter.AutoDecrementOnFull = true;
    m_Meter.Increment(4);
    m_Meter.OnUpdate(1);
    m_Meter.Increment();
    EXPECT_EQ(m_Meter.Value(), 4);
    m_Meter.Increment(1, /*forced=*/true);
    m_Meter.OnUpdate(1);
    // The forced increment lifts 4 to 5, and one second at rate 2 leaves 3.
    EXPECT_EQ(m_Meter.Value(), 3);
    EXPECT_THAT(m_RunDowns, ElementsAre(true));
    m_Meter.OnUpdate(1);
    EXPECT_EQ(m_Meter.Value(), 2);
    EXPECT_THAT(m_RunDowns, ElementsAre(true, false));
}

} // namespace
