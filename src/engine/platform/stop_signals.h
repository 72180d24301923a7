#pragma once

/// The signals by which a desktop, a terminal or a service manager asks a program to stop: SIGTERM, SIGINT and SIGHUP.
/// Once caught, they ask the application to quit as closing its window does (`Application::IsQuitRequested`), so that
/// the game ends in its own way, writes what it owes and exits as it would then. A second signal of a kind ends the
/// program at once.
namespace Engine::StopSignals {

/// For a program's `main`.
void Catch();

/// The signal that asked the program to stop, or 0.
int Caught();

} // namespace Engine::StopSignals
