/*
 * Counts in memory how often each screen type was shown. The loader declares the module not
 * serializable, so the counts need neither fields nor a dirty mark.
 */
#pragma once

#include "framework/userdata/data_module_loader.h"

#include <typeindex>
#include <unordered_map>

namespace Quenwick::User::DataModules {

/// What is counted anew at every launch.
class SessionData final : public DataModule {
public:
    void AddScreenShow(std::type_index screenType) { ++m_ScreenShowedCount[screenType]; }

    int GetScreenShowedCount(std::type_index screenType) const {
        // Looks up with find, because operator[] would insert an entry and cannot be used in a
        // const method.
        const auto found = m_ScreenShowedCount.find(screenType);
        return found == m_ScreenShowedCount.end() ? 0 : found->second;
    }

private:
    std::unordered_map<std::type_index, int> m_ScreenShowedCount;
};

class SessionDataLoader final : public SingleVersionLoader<SessionData> {
public:
    bool Serializable() const override { return false; }
};

} // namespace Quenwick::User::DataModules
