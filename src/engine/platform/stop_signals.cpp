#include "engine/platform/stop_signals.h"

#include <atomic>
#include <csignal>

namespace Engine::StopSignals {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

/// Any thread may take the signal: the audio's and the network's as well as the main one.
std::atomic<int> caught = 0;
static_assert(std::atomic<int>::is_always_lock_free, "only a lock-free store may be made in a signal handler");

void Remember(int signal) {
    caught.store(signal, std::memory_order_relaxed);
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
    return caught.load(std::memory_order_relaxed);
}

} // namespace Engine::StopSignals
