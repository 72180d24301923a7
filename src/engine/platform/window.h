#pragma once

#include "engine/platform/display.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

struct WindowOptions {
    std::string Title;
    std::filesystem::path Icon; ///< A picture file; none when empty.
    DisplaySettings Screen;
    bool FitToDesktop = false; ///< Opens smaller when the desktop is too low for the screen's size.
    bool Offscreen = false;    ///< Draws into memory: needs no desktop and gives no input.
};

/// There is no desktop or no OpenGL ES 3; the text is one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window and its OpenGL ES 3 context, which is current for as long as the window lives. It keeps
/// `Display` up to date and feeds `Input`. An application without a window runs the same, but draws nothing.
class Window {
public:
    /// Needs a running application. Throws `WindowError`.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Handles what the desktop has sent since the last call.
    void PollEvents();
    /// The same after a short sleep, for the time in which there is nothing to show.
    void WaitForEvents();
    /// Shows the frame that was drawn; a `vSyncCount` above 0 waits for that many refreshes of the monitor.
    void Present(int vSyncCount);

    bool CloseRequested() const;
    /// Why the window cannot be shown any more: its display has gone, or it was destroyed from outside. Found by the
    /// calls above; from then on they do nothing, and the window is not closed but left to the process's end.
    const std::optional<std::string>& Loss() const;
    bool HasFocus() const;
    bool IsMinimized() const;
    /// Of the monitor that shows the window, in hertz; 60 where it reports none.
    int RefreshRate() const;

private:
    class Native;
    std::unique_ptr<Native> m_Native;
};

} // namespace Engine
