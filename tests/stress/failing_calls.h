#pragma once

#include <string>

namespace Testing {

/// While it lives, the file calls that its thread makes to the C library are counted, and some fail.
class FailingCalls {
public:
    /// The call of that number, from 0, fails with `error`. A write that is to fail first gets half its bytes through.
    static FailingCalls One(int number, int error) { return {number, error}; }
    /// Every write fails.
    static FailingCalls FullDisk();

    FailingCalls(const FailingCalls&) = delete;
    FailingCalls& operator=(const FailingCalls&) = delete;
    ~FailingCalls();

    /// The name of the last call that was failed; empty if there was none.
    const std::string& Failed() const { return m_Failed; }

    /// For the calls themselves. Sets `errno` if the answer is yes.
    static bool ShouldFail(const char* call);

private:
    static constexpr int kEveryWrite = -1;

    FailingCalls(int number, int error);

    int m_Number;
    int m_Error;
    int m_Count = 0;
    std::string m_Failed;
};

} // namespace Testing
