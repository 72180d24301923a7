#include "engine/platform/window.h"

#include "engine/core/log.h"
#include "engine/platform/quiet_probe.h"
#include "engine/platform/window_input.h"
#include "engine/runtime/owned.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

constexpr int kDefaultRefreshRate = 60;
constexpr Uint32 kIdleMilliseconds = 100;
constexpr int kTitleBarAllowance = 48;
constexpr int kSmallestWindowDivisor = 4;

constexpr int kMiB = 1024 * 1024;
/// About half a second: dragging a window's edge resizes it in every frame.
constexpr int kFramesForASizeToSettle = 30;

/// A software renderer allocates and frees large blocks in every frame. If the heap hands them back to the system
/// each time, page faults make frames up to four times slower.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 512 * kMiB);
    mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
}

/// Most of the time of a launch, and of the stall at a first use, is page faults in fresh memory. So the heap's
/// addresses are claimed in one piece and marked for huge pages; they take no memory until they are used.
void PreferHugePages() {
    constexpr int kPastTheHeapsEnd = 16 * kMiB;
    char* start = static_cast<char*>(sbrk(0));
    mallopt(M_TOP_PAD, 256 * kMiB);
    void* volatile growth = std::malloc(kPastTheHeapsEnd);
    std::free(growth);
    start -= reinterpret_cast<std::uintptr_t>(start) % getpagesize();
    madvise(start, static_cast<char*>(sbrk(0)) - start, MADV_HUGEPAGE);
}

/// The cores that this process may run on, which a container or `taskset` may make fewer than the machine's. SDL
/// counts the machine's.
int UsableCores() {
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : SDL_GetCPUCount();
}

/// Mesa's software renderer fills pixels on every core, and its threads then push aside the one that feeds them.
void KeepACoreForTheGame() {
    constexpr int kFewestToShare = 4;
    if (const int cores = UsableCores(); cores >= kFewestToShare)
        SDL_setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), /*overwrite=*/0);
}

[[noreturn]] void Fail(std::string_view what) {
    throw WindowError(fmt::format("{} ({})", what, SDL_GetError()));
}

class VideoSubsystem {
public:
    explicit VideoSubsystem(bool offscreen) {
        // Naming the drivers keeps SDL from falling back on an invisible window; SDL_VIDEODRIVER still overrides it.
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("No display found: the game needs an X11 or Wayland desktop");
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem() {
        if (!m_Abandoned)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// For a display that is gone: nothing of it is touched again.
    void Abandon() { m_Abandoned = true; }

private:
    bool m_Abandoned = false;
};

/// Lets the game know when its window is lost, and end in its own way: by default the window system's library prints
/// a page and ends the process from inside the call that noticed, so nothing that is owed gets written.
///
/// The handlers run inside that call, which only the window's own calls make, between frames. They write down what
/// happened and return; the window's poll then reports it, and the game ends through its usual way out. A broken
/// connection would still end the process once its handler returns, but for the exit handler, which the library lets
/// return: every later call on that display then gives up at once. The handlers are process-wide, as the library's are.
class DisplayWatch {
public:
    explicit DisplayWatch(::Display* display)
        : m_PreviousErrorHandler(XSetErrorHandler(&OnRefusal)),
          m_PreviousConnectionHandler(XSetIOErrorHandler(&OnBrokenConnection)) {
        lost.store(false, std::memory_order_relaxed);
        XSetIOErrorExitHandler(display, [](::Display*, void*) {}, nullptr);
    }
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;
    ~DisplayWatch() {
        XSetErrorHandler(m_PreviousErrorHandler);
        XSetIOErrorHandler(m_PreviousConnectionHandler);
    }

    /// Why the window is lost, if it is.
    static std::optional<std::string> Loss() {
        if (!lost.load(std::memory_order_acquire))
            return std::nullopt;
        return std::string(reason);
    }

private:
    /// Also what the display says when the window was destroyed from outside, and the game's next request names it.
    static int OnRefusal(::Display* display, XErrorEvent* error) {
        char text[kReasonLength / 2];
        XGetErrorText(display, error->error_code, text, sizeof(text));
        Remember(fmt::format("the display refused a request: {}", text));
        return 0;
    }

    static int OnBrokenConnection(::Display* display) {
        Remember(fmt::format("the connection to the display {} is broken", DisplayString(display)));
        return 0;
    }

    /// The first cause counts; the rest follow from it.
    static void Remember(std::string_view what) {
        if (lost.load(std::memory_order_relaxed))
            return;
        *fmt::format_to_n(reason, kReasonLength - 1, "{}", what).out = '\0';
        lost.store(true, std::memory_order_release);
    }

    static constexpr std::size_t kReasonLength = 256;
    static inline char reason[kReasonLength] = {};
    static inline std::atomic<bool> lost = false;

    XErrorHandler m_PreviousErrorHandler;
    XIOErrorHandler m_PreviousConnectionHandler;
};

Vector2Int OpeningSize(const WindowOptions& options) {
    const Vector2Int size(options.Screen.Width, options.Screen.Height);
    SDL_Rect desktop;
    if (!options.FitToDesktop || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const int height = std::min(size.y, std::max(desktop.h - kTitleBarAllowance, size.y / kSmallestWindowDivisor));
    return {size.x * height / size.y, height};
}

} // namespace

class Window::Native {
public:
    explicit Native(const WindowOptions& options) : m_Video(options.Offscreen) {
        Open(options);
        Watch();
        if (!options.Icon.empty())
            SetIcon(options.Icon);
        Display::Configure(options.Screen);
        MeasureDrawable();
        Display::SetCanDraw(true);
    }

    ~Native() {
        Display::SetCanDraw(false);
        // Closing a lost window would talk to a display that is gone, or about a window that is. Both are left to the
        // process's end.
        if (Loss) {
            [[maybe_unused]] const void* context = m_Context.release();
            [[maybe_unused]] const SDL_Window* window = m_Window.release();
            m_Video.Abandon();
        }
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT)
            CloseRequested = true;
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindow(event.window);
        else
            InjectWindowInput(event, *m_Window);
    }

    void Present(int vSyncCount) {
        // A driver may refuse the interval; the run loop paces the frames as well.
        if (std::exchange(m_VSyncCount, vSyncCount) != vSyncCount)
            SDL_GL_SetSwapInterval(vSyncCount);
        SDL_GL_SwapWindow(m_Window.get());
        // The heap keeps what is freed for the frames to come (see `KeepFreedMemory`), but the pictures and drawings
        // of the window's old size are not drawn again at its new one. Once the size has settled, that goes back.
        if (m_FramesUntilSettled > 0) {
            --m_FramesUntilSettled;
            if (m_FramesUntilSettled == 0)
                malloc_trim(0);
        }
    }

    int RefreshRate() const {
        SDL_DisplayMode mode;
        const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window.get()), &mode) == 0;
        return known && mode.refresh_rate > 0 ? mode.refresh_rate : kDefaultRefreshRate;
    }

    /// Once lost, nothing of the window is touched again.
    void CheckLoss() {
        if (m_Watch && !Loss)
            Loss = DisplayWatch::Loss();
    }

    bool CloseRequested = false;
    bool HasFocus = true;
    bool IsMinimized = false;
    std::optional<std::string> Loss;

private:
    void Open(const WindowOptions& options) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The renderer brings its own depth buffer.

        const QuietProbe quiet;
        const Vector2Int size = OpeningSize(options);
        m_Window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (m_Window)
            m_Context.reset(SDL_GL_CreateContext(m_Window.get()));
        if (!m_Context)
            Fail("No OpenGL ES 3.0 found: the game needs a graphics driver, such as Mesa");
        SDL_SetWindowMinimumSize(m_Window.get(), size.x / kSmallestWindowDivisor, size.y / kSmallestWindowDivisor);
    }

    /// Only a window on X11 can be lost this way; one on Wayland or in memory goes with the process.
    void Watch() {
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        if (SDL_GetWindowWMInfo(m_Window.get(), &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11)
            m_Watch.emplace(system.info.x11.display);
    }

    void SetIcon(const std::filesystem::path& file) {
        const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(file.c_str()));
        if (icon)
            SDL_SetWindowIcon(m_Window.get(), icon.get());
        else
            LogWarning("Cannot read the window's icon {}: {}", file.string(), SDL_GetError());
    }

    /// True if the size has changed.
    bool MeasureDrawable() {
        Vector2Int size;
        SDL_GL_GetDrawableSize(m_Window.get(), &size.x, &size.y);
        const Vector2Int before = Display::DrawableSize();
        Display::SetDrawableSize(size);
        return Display::DrawableSize() != before;
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (MeasureDrawable())
                m_FramesUntilSettled = kFramesForASizeToSettle;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            HasFocus = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            IsMinimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            IsMinimized = false;
            break;
        default:
            break;
        }
    }

    VideoSubsystem m_Video;
    std::optional<DisplayWatch> m_Watch; ///< Until the window and its context are closed.
    Owned<SDL_Window, SDL_DestroyWindow> m_Window;
    Owned<void, SDL_GL_DeleteContext> m_Context;
    int m_VSyncCount = -1;
    int m_FramesUntilSettled = 0;
};

Window::Window(const WindowOptions& options) {
    KeepFreedMemory();
    PreferHugePages();
    KeepACoreForTheGame();
    m_Native = std::make_unique<Native>(options);
}

Window::~Window() = default;

void Window::PollEvents() {
    if (m_Native->Loss)
        return;
    for (SDL_Event event; SDL_PollEvent(&event);)
        m_Native->Handle(event);
    m_Native->CheckLoss();
}

void Window::WaitForEvents() {
    SDL_Delay(kIdleMilliseconds); // SDL's own wait may wake a thousand times a second.
    PollEvents();
}

void Window::Present(int vSyncCount) {
    if (m_Native->Loss)
        return;
    m_Native->Present(vSyncCount);
    m_Native->CheckLoss();
}

bool Window::CloseRequested() const {
    return m_Native->CloseRequested;
}

const std::optional<std::string>& Window::Loss() const {
    return m_Native->Loss;
}

bool Window::HasFocus() const {
    return m_Native->HasFocus;
}

bool Window::IsMinimized() const {
    return m_Native->IsMinimized;
}

int Window::RefreshRate() const {
    return m_Native->RefreshRate();
}

} // namespace Engine
