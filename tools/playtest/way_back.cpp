/*
 * Brings the game back to a main menu from which a run can start, by poking at it and looking
 * again after each half second of play. CanStartRun tells whether the goal is reached, while
 * Escape and TryAButton get past whatever is in front. The loop ends in a return or, when the
 * tries run out, in a StepFailure.
 */
#include "playtest/way_back.h"

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "framework/core/components/pointer_event_listener.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/gui/menus/main_menu_screen.h"
#include "playtest/driver.h"
#include "playtest/pilot.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace Playtest {

namespace {

constexpr double kSecondsPerTry = 0.5;
// Comes to 6 tries for each second of kLongestRun, so a run in progress has time to end by itself.
constexpr int kTries = static_cast<int>(3 * kLongestRun / kSecondsPerTry);

bool CanStartRun(const Driver& driver) {
    const auto menu = driver.TopScreen().As<Orvalis::Game::Gui::MainMenuScreen>();
    return menu && driver.IsInputFree() && Driver::CanReach(*menu->StartGamePointerListener()) &&
           driver.Service<Gameplay::GameplayDirector>()->GetGameplayState() == Gameplay::GameplayState::Ready;
}

/// A button that says that it closes, else each of the others in turn.
void TryAButton(Driver& driver, int attempt) {
    const auto buttons = Driver::ReachableButtons();
    const auto close =
        std::ranges::find_if(buttons, [](const auto& button) { return button->Name().starts_with("Close"); });
    if (!buttons.empty())
        driver.Tap(close != buttons.end() ? *close : buttons[attempt % buttons.size()]);
}

} // namespace

void ReturnToMenu(Driver& driver) {
    bool wasThere = false;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // A prompt or an ad may still be on its way, so it takes two looks.
        const bool isThere = CanStartRun(driver);
        if (std::exchange(wasThere, isThere) && isThere)
            return;

        // Tries 1, 3 and 5 pass 0, 1 and 2 to TryAButton, which thus walks through the buttons.
        // The exit screen gets Escape on odd tries too, so none of its buttons is tapped.
        if (!isThere && (attempt % 2 == 0 || driver.TopScreenName() == "ExitScreen"))
            Input::InjectKeyStroke(Key::Escape);
        else if (!isThere)
            TryAButton(driver, attempt / 2);
        driver.RunFor(kSecondsPerTry);
    }
    throw StepFailure("found no way back to the menu");
}

} // namespace Playtest
