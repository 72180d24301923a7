/*
 * Puts its own open, write, close, fsync, rename, mkdir and stat in front of the C library's, so
 * that a test can make the disk fail. Each wrapper asks ShouldFail, which consults the
 * FailingCalls object alive on the calling thread; without one, the call goes to the real
 * function.
 */
#include "stress/failing_calls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <utility>

namespace Testing {
namespace {

// One object per thread at most: a second would displace the first, and its end would clear the
// pointer for both. Calls on other threads are unaffected.
thread_local FailingCalls* active = nullptr;

} // namespace

FailingCalls::FailingCalls(int number, int error, std::string stalled)
    : m_Number(number), m_Error(error), m_Stalled(std::move(stalled)) {
    // The factories build their result directly in the caller's variable, so this address stays
    // valid.
    active = this;
}

FailingCalls FailingCalls::FullDisk() {
    return {kEveryWrite, ENOSPC};
}

FailingCalls FailingCalls::ReadOnlyDisk() {
    return {kEveryChange, EROFS};
}

FailingCalls FailingCalls::Stall(std::string call) {
    return {kStall, 0, std::move(call)};
}

FailingCalls::~FailingCalls() {
    active = nullptr;
}

bool FailingCalls::ShouldFail(const char* call, bool changesTheDisk) {
    if (!active)
        return false;
    if (active->m_Number == kStall && active->m_Stalled == call) {
        // pause returns after a handled signal, hence the loop.
        while (true)
            pause();
    }
    bool fails = false;
    switch (active->m_Number) {
    case kEveryWrite:
        fails = std::string_view(call) == "write";
        break;
    case kEveryChange:
        fails = changesTheDisk;
        break;
    case kStall:
        break;
    default:
        // Exactly one call fails: with a number of 2 and a count starting at 0, the third.
        fails = active->m_Count++ == active->m_Number;
    }
    if (fails) {
        active->m_Failed = call;
        errno = active->m_Error;
    }
    return fails;
}

} // namespace Testing

// The program's own definitions come before the C library's, also for std::filesystem.

namespace {

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT skips this program's own definition, which would otherwise call itself.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

template <class Function, class... Arguments>
auto FailOrCall(const char* name, bool changesTheDisk, Arguments... arguments) {
    return Testing::FailingCalls::ShouldFail(name, changesTheDisk) ? -1 : Real<Function>(name)(arguments...);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    // The mode may be read only if the caller passed one. O_TMPFILE spans several bits, so all are
    // compared.
    const mode_t mode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    return Testing::FailingCalls::ShouldFail("open", writes) ? -1 : Real<decltype(open)>("open")(path, flags, mode);
}

ssize_t write(int file, const void* bytes, size_t size) {
    if (file == STDOUT_FILENO || file == STDERR_FILENO || !Testing::FailingCalls::ShouldFail("write", true))
        return Real<decltype(write)>("write")(file, bytes, size);
    const int error = errno;
    // As on a disk that fills up midway, half the bytes still land: 50 of 100. That write may
    // change errno, so it is restored afterwards.
    if (error != EINTR && error != EROFS)
        Real<decltype(write)>("write")(file, bytes, size / 2);
    errno = error;
    return -1;
}

int close(int file) {
    const int result =
        Real<decltype(close)>("close")(file); // Linux lets go of the file even when it reports a failure.
    return Testing::FailingCalls::ShouldFail("close") ? -1 : result;
}

int fsync(int file) {
    return FailOrCall<decltype(fsync)>("fsync", false, file);
}

int rename(const char* from, const char* to) noexcept {
    return FailOrCall<decltype(rename)>("rename", true, from, to);
}

int mkdir(const char* path, mode_t mode) noexcept {
    return FailOrCall<decltype(mkdir)>("mkdir", true, path, mode);
}

int stat(const char* path, struct stat* status) noexcept {
    return FailOrCall<decltype(stat)>("stat", false, path, status);
}

} // extern "C"
