/*
 * Keeps the frame's clocks in one shared State that the getters read. Only Advance and
 * AdvanceRealtime move the clocks, so readings hold still between those calls.
 */
#include "engine/core/time.h"

#include "engine/core/globals.h"

#include <algorithm>

namespace Engine::Time {
namespace {

struct State {
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
    double Realtime = 0;
    std::int64_t Frame = 0;
    float Scale = 1;
    int TargetFrameRate = 0;
};

} // namespace

float Delta() {
    return Global<State>().Delta;
}

double Now() {
    return Global<State>().Now;
}

float UnscaledDelta() {
    return Global<State>().UnscaledDelta;
}

double UnscaledNow() {
    return Global<State>().UnscaledNow;
}

double Realtime() {
    return Global<State>().Realtime;
}

std::int64_t Frame() {
    return Global<State>().Frame;
}

float Scale() {
    return Global<State>().Scale;
}

void SetScale(float scale) {
    Global<State>().Scale = std::max(0.0f, scale);
}

int TargetFrameRate() {
    return Global<State>().TargetFrameRate;
}

void SetTargetFrameRate(int rate) {
    Global<State>().TargetFrameRate = rate;
}

void Advance(double realDelta) {
    State& time = Global<State>();
    // The clamp comes before the scale, so Delta may exceed kMaxDelta: a realDelta of 0.25 at
    // scale 2 gives an UnscaledDelta of 0.1 and a Delta of 0.2, while Realtime gains the full
    // 0.25.
    time.UnscaledDelta = std::clamp(static_cast<float>(realDelta), 0.0f, kMaxDelta);
    time.Delta = time.UnscaledDelta * time.Scale;
    time.Now += time.Delta;
    time.UnscaledNow += time.UnscaledDelta;
    time.Realtime += realDelta;
    ++time.Frame;
}

void AdvanceRealtime(double realDelta) {
    // Counts a frame and leaves both game clocks still, so the next line moves Realtime alone.
    Advance(0);
    Global<State>().Realtime += realDelta;
}

} // namespace Engine::Time
