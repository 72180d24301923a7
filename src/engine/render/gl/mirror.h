#pragma once

#include "engine/core/object.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace Engine::Gl {

/// The graphics card's copies of objects, which therefore know nothing of GL. A copy is made on first use and goes
/// with the first `Sweep` after its original. It is no reference: it keeps no asset loaded.
template <class Copy>
class Mirror {
public:
    /// The arguments are for the copy's constructor.
    template <class... Arguments>
    Copy& Of(const Object& original, Arguments&&... arguments) {
        // NOLINTNEXTLINE(bugprone-pointer-arithmetic-on-polymorphic-object): the pointer is a key.
        Entry& entry = m_Entries[&original];
        // An expired entry belongs to an earlier object at the same address.
        if (entry.Original.expired())
            entry = {original.weak_from_this(), std::make_unique<Copy>(std::forward<Arguments>(arguments)...)};
        return *entry.Uploaded;
    }

    void Sweep() {
        std::erase_if(m_Entries, [](const auto& entry) { return entry.second.Original.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Object> Original;
        std::unique_ptr<Copy> Uploaded;
    };

    std::unordered_map<const Object*, Entry> m_Entries;
};

} // namespace Engine::Gl
