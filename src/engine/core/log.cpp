#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace Engine {
namespace {

LogSink* innermostSink = nullptr;

std::string_view Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (innermostSink)
        innermostSink->m_Receiver(level, line);
    else
        std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

std::string Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

LogSink::LogSink(Receiver receiver) : m_Receiver(std::move(receiver)), m_Outer(std::exchange(innermostSink, this)) {}

LogSink::~LogSink() {
    innermostSink = m_Outer;
}

} // namespace Engine
