/*
 * Logs each fatal message and keeps the first in a global, so shutdown forgets the failure and a
 * later launch starts without one.
 */
#include "engine/core/launch_failure.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"

#include <utility>

namespace Engine {
namespace {

struct Failure {
    std::optional<std::string> Message;
};

} // namespace

void EndLaunch(std::string message) {
    // Logged first, since the move below may empty the message.
    LogError(message);
    auto& failure = Global<Failure>().Message;
    if (!failure)
        failure = std::move(message);
}

const std::optional<std::string>& LaunchFailure() {
    return Global<Failure>().Message;
}

} // namespace Engine
