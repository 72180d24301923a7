/*
 * Checks that log lines are escaped and that repeated warnings are cut down to a few lines and a
 * count. A LogSink gathers the lines while it is in scope. LimitedWarnings counts by kind, its
 * first argument, and writes what it left out on Flush or when it is destroyed.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace testing;

namespace {

TEST(LogTest, WritesEachLineEscapedSoThatItCanNeitherSteerTheTerminalNorForgeALine) {
    const char kLine[] = "a\x1B]0;title\x07\0\xFF\nerror: forged é";
    // The length is given because the text holds a zero byte, at which a plain C string would end;
    // the 1 taken off is the closing zero.
    const std::string line(kLine, sizeof kLine - 1);
    internal::CaptureStderr();
    LogWarning(line);
    EXPECT_EQ(internal::GetCapturedStderr(), "warning: a\\x1b]0;title\\x07\\x00\\xff\\nerror: forged é\n");

    std::vector<std::string> lines;
    const LogSink sink([&](LogLevel, std::string_view heard) { lines.emplace_back(heard); });
    LogError(line);
    EXPECT_THAT(lines, ElementsAre("a\\x1b]0;title\\x07\\x00\\xff\\nerror: forged é"));
}

TEST(LimitedWarningsTest, WritesAFewOfEachKindAndThenHowManyMoreThereWereOnce) {
    std::vector<std::string> lines;
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    {
        LimitedWarnings warnings(2);
        for (int i = 0; i < 1000; ++i)
            warnings.Warn("lines are left out", "line {}", i);
        warnings.Warn("fields keep their defaults", "field");
        warnings.Flush();
        warnings.Flush();
        warnings.Warn("lines are left out", "line {}", 1000);
    }
    EXPECT_THAT(lines,
                ElementsAre("line 0", "line 1", "field", "998 more lines are left out", "1 more lines are left out"));
}

TEST(LimitedWarningsTest, KindsPastAFewDozenAreCountedTogether) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    const LogSink sink([&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    {
        LimitedWarnings errors(1, LogLevel::Error);
        for (int i = 0; i < 100000; ++i)
            errors.Warn(fmt::format("lines like {}", i), "line {}", i);
    }
    // Each of the 100000 kinds is new and would be allowed a line of its own, so the number of
    // kinds told apart must have a limit; those past it share the last line.
    ASSERT_THAT(lines, SizeIs(Lt(100)));
    EXPECT_THAT(lines.front(), Pair(LogLevel::Error, "line 0"));
    EXPECT_THAT(lines.back(), Pair(LogLevel::Error, EndsWith("more of other kinds")));
}

} // namespace
