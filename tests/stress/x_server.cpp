/*
 * Starts a virtual X server as a child process, learns its display number through a pipe and stops
 * it again. The constructor ends with either a display name or a refusal text. DestroyWindowsOf
 * joins that display as a client of its own for one call.
 */
#include "stress/x_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

namespace Testing {
namespace {

constexpr int kSecondsToStart = 10;

} // namespace

XServer::XServer() {
    constexpr std::string_view kProgram = XVFB_PATH;
    if (kProgram.empty() || access(XVFB_PATH, X_OK) != 0) {
        m_Refusal = "no virtual X server is installed";
        return;
    }
    // It writes the number that it found free into the pipe.
    int numbers[2];
    if (pipe2(numbers, O_CLOEXEC) != 0) {
        m_Refusal = "no pipe";
        return;
    }
    m_Id = fork();
    if (m_Id == 0) {
        dup2(numbers[1], 3);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execl(XVFB_PATH, XVFB_PATH, "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "720x1280x24", nullptr);
        _exit(EXIT_FAILURE);
    }
    // With the parent's copy of the write end closed, a server that dies early ends the read at
    // once instead of after the timeout. A failed fork ends the same way: the number stays empty
    // and Kill ignores the id -1.
    close(numbers[1]);

    std::string number;
    pollfd wait{.fd = numbers[0], .events = POLLIN, .revents = 0};
    // The timeout starts anew for each digit; "12" and a line break give the name ":12".
    for (char digit = 0;
         poll(&wait, 1, kSecondsToStart * 1000) > 0 && read(numbers[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(numbers[0]);
    if (number.empty()) {
        m_Refusal = "the virtual X server did not start";
        Kill();
        return;
    }
    m_Name = ":" + number;
}

XServer::~XServer() {
    Kill();
}

int XServer::DestroyWindowsOf(pid_t program) const {
    ::Display* display = XOpenDisplay(m_Name.c_str());
    if (!display)
        return 0;
    const Atom processId = XInternAtom(display, "_NET_WM_PID", /*only_if_exists=*/False);
    ::Window root = DefaultRootWindow(display);
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    int destroyed = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long left = 0;
            unsigned char* value = nullptr;
            // Xlib hands a 32-bit property back as an array of longs, 8 bytes each on 64-bit
            // Linux, hence the cast.
            if (XGetWindowProperty(display, children[i], processId, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                   &left, &value) == Success &&
                value && items == 1 && format == 32 && *reinterpret_cast<unsigned long*>(value) == unsigned(program)) {
                XDestroyWindow(display, children[i]);
                ++destroyed;
            }
            if (value)
                XFree(value);
        }
        if (children)
            XFree(children);
    }
    // Waits until the server has handled the destroy requests.
    XSync(display, False);
    XCloseDisplay(display);
    return destroyed;
}

void XServer::Kill() {
    if (m_Id <= 0)
        return;
    kill(m_Id, SIGTERM); // which leaves no socket behind

    waitpid(m_Id, nullptr, 0);
    // A second call then returns early instead of signalling an id that may by now belong to
    // another process.
    m_Id = -1;
}

} // namespace Testing
