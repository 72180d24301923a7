#pragma once

namespace Playtest {

class Driver;

/// Does what a lost player would, until the main menu is up and a run can be started: lets a run end, presses Escape,
/// and tries the buttons in reach. Throws a StepFailure if the game is stuck.
void ReturnToMenu(Driver& driver);

} // namespace Playtest
