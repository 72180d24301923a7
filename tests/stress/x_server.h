#pragma once

#include <sys/types.h>

#include <string>

namespace Testing {

/// A display of the test's own, on a number that no other display uses, for a program's real window. Without the
/// server program, `Refusal` says so and there is no display.
class XServer {
public:
    XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    bool IsRunning() const { return m_Refusal.empty(); }
    const std::string& Refusal() const { return m_Refusal; }
    /// Such as ":3".
    const std::string& Name() const { return m_Name; }

    /// Every program on it loses its connection at once.
    void Kill();
    /// Destroys the windows that the program made, as another program may; returns how many there were.
    int DestroyWindowsOf(pid_t program) const;

private:
    pid_t m_Id = -1;
    std::string m_Name;
    std::string m_Refusal;
};

} // namespace Testing
