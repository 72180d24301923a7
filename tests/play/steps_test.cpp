/*
 * Plays step strings that must fail, and checks that each throws a StepFailure whose message
 * contains the expected fragment.
 */
#include "support/play_test.h"

#include <utility>

using Playtest::StepFailure;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Steps = Testing::PlayTest;

// Every whole-game test relies on this: a step that passed silently would prove nothing.
TEST_F(Steps, OneThatCannotBeCarriedOutFailsAndSaysWhy) {
    // The rows run in this order on one fixture, so what a row leaves behind carries over: the
    // first has to come before any screen is up, and the last ends with the game quit.
    const std::pair<const char*, const char*> failures[] = {
        {"tap:m_OptionsButton", "no screen is up"},
        {"wait:MainMenuScreen jump:high", "no such step"},
        {"seconds:-1", "not negative"},
        {"seconds:inf", "too long"},
        {"key:Any", "no such Key"},
        {"tap:ExitScreen.m_OptionsButton", "has this field"},
        {"tap:m_SkinAvailableNotification", "in vain for the pointer"},
        {"wait:WinScreen", "in vain for the screen"},
        {"key:Escape wait:ExitScreen tap:m_OkButton seconds:1", "has quit"},
    };
    for (const auto& [steps, reason] : failures)
        EXPECT_THAT([&] { Play(steps); }, ThrowsMessage<StepFailure>(HasSubstr(reason))) << steps;
}

} // namespace
