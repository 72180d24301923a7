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
    /// Every call that would change what the disk holds fails: a write, a rename, a new folder, an open for writing.
    static FailingCalls ReadOnlyDisk();
    /// The first call of that name never returns: the thread waits in it until the process is killed.
    static FailingCalls Stall(std::string call);

    FailingCalls(const FailingCalls&) = delete;
    FailingCalls& operator=(const FailingCalls&) = delete;
    ~FailingCalls();

    /// The name of the last call that was failed; empty if there was none.
    const std::string& Failed() const { return m_Failed; }

    /// For the calls themselves. Sets `errno` if the answer is yes.
    static bool ShouldFail(const char* call, bool changesTheDisk = false);

private:
    static constexpr int kEveryWrite = -1;
    static constexpr int kEveryChange = -2;
    static constexpr int kStall = -3;

    FailingCalls(int number, int error, std::string stalled = "");

    int m_Number;
    int m_Error;
    std::string m_Stalled;
    int m_Count = 0;
    std::string m_Failed;
};

} // namespace Testing
