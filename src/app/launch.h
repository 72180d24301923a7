#pragma once

#include "engine/application.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/window.h"
#include "engine/runtime/date_time.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace App {

enum class Output {
    Desktop,   ///< A window and sound.
    Offscreen, ///< Draws into memory, for screenshots.
    None,      ///< Draws nothing.
};

struct LaunchOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetFolder = Engine::DefaultAssetFolder();
    App::Output Output = Output::None;
    Engine::DisplaySettings Screen;
    bool FitToDesktop = false;
    std::uint64_t Seed = 0;
    /// When set, the calendar starts there and moves with the frames, and the device is a virtual one: with the same
    /// seed and input, a run repeats exactly.
    std::optional<Engine::DateTime> VirtualStart;
    bool Online = false; ///< Uses the real network.
};

/// One launch of the game: the engine, the back ends that the options ask for, and the game's types. The program, the
/// tools and the tests all start the game through it.
class Launch {
public:
    /// Throws `Engine::DataFolder::InUseError` when another process holds the data folder, before anything in it
    /// changes, `Engine::DataFolder::UnfitError` when the folder cannot hold the game's files, and
    /// `Engine::WindowError` when there is nothing to draw on.
    explicit Launch(const LaunchOptions& options);

    /// Opens the first scene. Until then, a back end can be replaced or told to fail.
    void Start();

    /// Runs one frame, `realDelta` seconds after the last.
    void Step(double realDelta) { m_Application.Step(realDelta); }
    /// Runs in real time until the player leaves, or a failure ends the launch. Throws when the output is `None`.
    void Run();
    /// Closes the window and takes the way out (`Engine::Application::End`). Nothing may be run after it.
    void End();
    /// The message of the failure that ended the launch (see `Engine::EndLaunch`), if one did; it is already logged.
    /// Only after `End` does it include what failed on the way out.
    const std::optional<std::string>& Failure() const;

private:
    Engine::DataFolder::Lock m_FolderLock; ///< First in, last out: whatever the application stores is within it.
    Engine::Application m_Application;
    std::optional<Engine::Window> m_Window;
};

} // namespace App
