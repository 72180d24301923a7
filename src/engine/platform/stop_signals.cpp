#include "engine/platform/stop_signals.h"

#include <csignal>

namespace Engine::StopSignals {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t caught = 0;

void Remember(int signal) {
    caught = signal;
}

} // namespace

void Catch() {
    struct sigaction action{};
    action.sa_handler = &Remember;
    // Taking the default back makes the second signal final; restarting keeps a wait of the system's unbroken.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kStopSignals)
        sigaction(signal, &action, nullptr);
}

int Caught() {
    return caught;
}

} // namespace Engine::StopSignals
