#pragma once

#include <functional>

namespace Engine {

/// Lives while the system's libraries look for a device that may be missing, so that the caller can say so in one
/// line. Left alone, the sound and graphics libraries print a page to standard error, and the window system's ends the
/// process.
class QuietProbe {
public:
    QuietProbe();
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;
    ~QuietProbe();

private:
    int m_StandardError;
    std::function<void()> m_RestoreErrorHandler;
};

} // namespace Engine
