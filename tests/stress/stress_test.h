#pragma once

#include "support/play_test.h"

#include <cstdlib>
#include <string_view>

namespace Testing {

/// Each of these tests has a short form, which is the default, and a long one: ANVILWORK_LONG_RUNS=1.
inline bool IsLongRun() {
    return std::getenv("ANVILWORK_LONG_RUNS") != nullptr;
}

inline int Amount(int inShortRun, int inLongRun) {
    return IsLongRun() ? inLongRun : inShortRun;
}

class StressTest : public PlayTest {
protected:
    static constexpr std::string_view kStartRun = "back:menu tap:m_StartGamePointerListener state:Running";
};

} // namespace Testing
