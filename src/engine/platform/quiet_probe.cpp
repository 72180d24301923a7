/*
 * Silences standard error and X errors for its lifetime; both are process-wide, so overlapping
 * probes must end in reverse order.
 */
#include "engine/platform/quiet_probe.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {

// Duplicated before `dup2` replaces it, to be put back later.
QuietProbe::QuietProbe() : m_StandardError(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);

    const XErrorHandler previous = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    m_RestoreErrorHandler = [previous] { XSetErrorHandler(previous); };
}

QuietProbe::~QuietProbe() {
    m_RestoreErrorHandler();
    dup2(m_StandardError, STDERR_FILENO);
    close(m_StandardError);
}

} // namespace Engine
