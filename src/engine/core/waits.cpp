/*
 * Builds waits as conditions over the frame clocks, and joins tasks by awaiting them in turn. The
 * conditions capture the frame number or end time when the wait is made, not when it is awaited.
 */
#include "engine/core/waits.h"

#include "engine/core/time.h"

namespace Engine {
namespace {

Wait DelayOn(double (*clock)(), double seconds) {
    // The frame check makes a delay of zero or less still last until the next frame.
    return Wait(
        [clock, frame = Time::Frame(), end = clock() + seconds] { return Time::Frame() > frame && clock() >= end; });
}

} // namespace

Wait NextFrame() {
    return Wait([frame = Time::Frame()] { return Time::Frame() > frame; });
}

Wait WaitUntil(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait WaitWhile(std::function<bool()> condition) {
    return Wait([condition = std::move(condition)] { return !condition(); });
}

Wait Delay(double seconds) {
    return DelayOn(&Time::Now, seconds);
}

Wait DelayRealtime(double seconds) {
    return DelayOn(&Time::Realtime, seconds);
}

// Taking the vector by value keeps the handles in the coroutine's frame while it is suspended.
Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        if (firstFailure) {
            // Only one failure can be thrown; the others are left to the report of unobserved exceptions.
            co_await WaitUntil([&] { return task.IsDone(); });
            continue;
        }
        try {
            co_await task;
        } catch (...) {
            // Kept rather than thrown here, so that the remaining tasks are still waited for.
            firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

} // namespace Engine
