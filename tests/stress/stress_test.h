#pragma once

#include "engine/runtime/file.h"
#include "support/play_test.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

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

    /// The drafts of unfinished writes in the data folder.
    std::vector<std::filesystem::path> Drafts() const {
        std::vector<std::filesystem::path> drafts;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
            if (Engine::File::IsDraft(entry.path()))
                drafts.push_back(entry.path());
        }
        return drafts;
    }
};

} // namespace Testing
