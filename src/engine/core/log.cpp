/*
 * Sends each line, made printable, to the newest living LogSink, or else to stderr.
 * LimitedWarnings sits on top: Admits counts a warning by kind and decides whether WriteLog gets
 * it, and Flush reports how many were held back. The sinks form a chain through m_Outer, headed by
 * innermostSink.
 */
#include "engine/core/log.h"

#include "engine/runtime/encoding/utf.h"

#include <algorithm>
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
    const std::string printable = Printable(line);
    if (innermostSink)
        innermostSink->m_Receiver(level, printable);
    else
        std::fputs(fmt::format("{}{}\n", Prefix(level), printable).c_str(), stderr);
}

// `exception` must not be null, since it is rethrown to find its type.
std::string Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LimitedWarnings::Warn(std::string_view kind, std::string_view line) {
    if (Admits(kind))
        WriteLog(m_Level, line);
}

void LimitedWarnings::Flush() {
    for (Kind& kind : m_Kinds) {
        // Only the unwritten count starts afresh; a kind that has used up its quota is still just
        // counted afterwards.
        if (const int unwritten = std::exchange(kind.Unwritten, 0); unwritten > 0)
            WriteLog(m_Level, fmt::format("{} more {}", unwritten, kind.Name));
    }
}

bool LimitedWarnings::Admits(std::string_view kind) {
    auto found = std::ranges::find(m_Kinds, kind, &Kind::Name);
    if (found == m_Kinds.end() && m_Kinds.size() >= kMostKinds) {
        constexpr std::string_view kOthers = "of other kinds";
        found = std::ranges::find(m_Kinds, kOthers, &Kind::Name);
        // This entry starts with its quota used up: once 64 kinds are known, a warning of a 65th
        // is counted but not written.
        if (found == m_Kinds.end())
            found = m_Kinds.insert(found, {std::string(kOthers), m_PerKind});
    }
    if (found == m_Kinds.end())
        found = m_Kinds.insert(found, {std::string(kind)});
    if (found->Written < m_PerKind) {
        ++found->Written;
        return true;
    }
    ++found->Unwritten;
    return false;
}

LogSink::LogSink(Receiver receiver) : m_Receiver(std::move(receiver)), m_Outer(std::exchange(innermostSink, this)) {}

LogSink::~LogSink() {
    // Sinks must end in reverse order of their making, as each restores the one it replaced.
    innermostSink = m_Outer;
}

} // namespace Engine
