/*
 * Keeps each phase's steps in a global, from which RunFrame and RunCoveredFrame call them through
 * RunPhase. A step that throws is logged and the next still runs. Shutdown destroys the global, so
 * a new launch adds its steps again.
 */
#include "engine/core/frame_loop.h"

#include "engine/core/enum_names.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"

#include <list>
#include <map>

namespace Engine::FrameLoop {
namespace {

/// Node-based containers, so that a step may add another.
struct Phases {
    // The map sorts by the enum's order, which RunFrame follows. A step added to the running phase
    // still runs this frame.
    std::map<FramePhase, std::list<Action>> Steps;
};

struct Failures {
    static constexpr int kWrittenEach = 5;

    LimitedWarnings Log{kWrittenEach, LogLevel::Error};
};

void RunPhase(FramePhase phase) {
    for (const Action& step : Global<Phases>().Steps[phase])
        FrameLoop::RunLogged(EnumName(phase), step);
}

} // namespace

void LogFailure(std::string_view line) {
    // The line is its own kind: of eight equal lines five are written, then "3 more times: " and
    // the line.
    Global<Failures>().Log.Warn(fmt::format("times: {}", line), line);
}

void Add(FramePhase phase, Action step) {
    Global<Phases>().Steps[phase].push_back(std::move(step));
}

void RunFrame() {
    for (const auto& [phase, steps] : Global<Phases>().Steps)
        RunPhase(phase);
}

void RunCoveredFrame(const Action& cover) {
    RunPhase(FramePhase::Input);
    FrameLoop::RunLogged("Cover", cover);
    for (const FramePhase phase : {FramePhase::Effects, FramePhase::Layout, FramePhase::Draw, FramePhase::Destruction})
        RunPhase(phase);
}

} // namespace Engine::FrameLoop
