#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the innermost LogSink, or to the standard error stream if there is none. Either receives it
/// printable: text from a damaged file must not steer the terminal or forge another line.
void WriteLog(LogLevel level, std::string_view line);

inline void LogInfo(std::string_view line) {
    WriteLog(LogLevel::Info, line);
}
inline void LogWarning(std::string_view line) {
    WriteLog(LogLevel::Warning, line);
}
inline void LogError(std::string_view line) {
    WriteLog(LogLevel::Error, line);
}

template <class First, class... Rest>
void LogInfo(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogInfo(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void LogWarning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogWarning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    LogError(fmt::format(format, first, rest...));
}

/// The message of an exception.
std::string Describe(const std::exception_ptr& exception);

/// Calls `work`; an exception from it becomes an error line that starts with `where`, and the caller goes on.
template <class Work>
void RunLogged(std::string_view where, Work&& work) {
    try {
        work();
    } catch (...) {
        LogError("{}: {}", where, Describe(std::current_exception()));
    }
}

/// Writes the first few warnings of each kind and counts the rest, since one damaged file can give a million of a kind.
/// How many more of each kind there were is written once, by `Flush` or at the end of its life. Past a few dozen kinds,
/// the new ones are counted together, so that lines that all differ cannot fill the memory either.
class LimitedWarnings {
public:
    explicit LimitedWarnings(int perKind = 5, LogLevel level = LogLevel::Warning)
        : m_PerKind(perKind), m_Level(level) {}
    LimitedWarnings(const LimitedWarnings&) = delete;
    LimitedWarnings& operator=(const LimitedWarnings&) = delete;
    ~LimitedWarnings() { Flush(); }

    /// `kind` names the warnings in the count of those not written: "<n> more <kind>".
    void Warn(std::string_view kind, std::string_view line);
    /// Formats only what it writes.
    template <class First, class... Rest>
    void Warn(std::string_view kind, fmt::format_string<const First&, const Rest&...> format, const First& first,
              const Rest&... rest) {
        if (Admits(kind))
            WriteLog(m_Level, fmt::format(format, first, rest...));
    }
    void Flush();

private:
    struct Kind {
        std::string Name;
        int Written = 0;
        int Unwritten = 0;
    };

    /// Counts a warning of that kind, and says whether it is to be written.
    bool Admits(std::string_view kind);

    static constexpr std::size_t kMostKinds = 64;

    std::vector<Kind> m_Kinds;
    int m_PerKind;
    LogLevel m_Level;
};

/// Receives the log for as long as it lives. It is independent of the application, and so can hear its shutdown.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Receiver receiver);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

private:
    friend void WriteLog(LogLevel, std::string_view);

    Receiver m_Receiver;
    LogSink* m_Outer;
};

} // namespace Engine
