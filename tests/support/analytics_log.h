#pragma once

#include "engine/runtime/file.h"
#include "outside/analytics/call_log.h"

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

/// The calls of one kind in the log of a local analytics service, "Cloud", "Attribution" or "CrashReporter".
inline std::vector<Engine::Json> LoggedCalls(const std::string& service, std::string_view call) {
    std::vector<Engine::Json> calls;
    std::istringstream lines(Engine::File::Read(Outside::CallLog(service).Path()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (Engine::Json entry = Engine::Json::Parse(line); entry.At("call").AsString() == call)
            calls.push_back(std::move(entry));
    }
    return calls;
}

/// The values of each event of that name, as JSON text.
inline std::vector<std::string> LoggedEvents(const std::string& service, std::string_view name) {
    std::vector<std::string> events;
    for (const Engine::Json& event : LoggedCalls(service, "event")) {
        if (event.At("name").AsString() == name)
            events.push_back(event.At("values").Dump());
    }
    return events;
}

} // namespace Testing
