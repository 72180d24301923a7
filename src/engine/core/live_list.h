#pragma once

#include "engine/core/ref.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Engine {

/// An ordered set of objects with constant-time removal, safe to change while it is walked. A module keeps its enabled
/// components in one: added in OnEnable, removed in OnDisable.
template <class T>
class LiveList {
public:
    /// Appends the item unless it is already there. If memory runs out, the list stays as it was.
    void Add(const Ref<T>& item) {
        const auto [position, isNew] = m_Positions.try_emplace(item, m_Items.size());
        if (!isNew)
            return;
        try {
            m_Items.push_back(item);
        } catch (...) {
            m_Positions.erase(position);
            throw;
        }
    }

    void Remove(const Ref<T>& item) {
        const auto found = m_Positions.find(item);
        if (found == m_Positions.end())
            return;
        m_Items[found->second] = nullptr;
        m_Positions.erase(found);
        if (m_Walks == 0 && m_Items.size() > 2 * m_Positions.size())
            Compact();
    }

    std::size_t Size() const { return m_Positions.size(); }

    /// Calls `visit(T&)` for each item. Items added meanwhile wait for the next walk; removed ones are skipped.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = m_Items.size(); i < count; ++i) {
            if (T* item = m_Items[i].Get())
                visit(*item);
        }
    }

private:
    struct Walk {
        explicit Walk(LiveList& list) : List(list) { ++List.m_Walks; }
        ~Walk() {
            if (--List.m_Walks == 0 && List.m_Items.size() > 2 * List.m_Positions.size())
                List.Compact();
        }
        LiveList& List;
    };

    void Compact() {
        std::erase_if(m_Items, [](const Ref<T>& item) { return item.Identity() == nullptr; });
        for (std::size_t i = 0; i < m_Items.size(); ++i)
            m_Positions.find(m_Items[i])->second = i;
    }

    std::vector<Ref<T>> m_Items;
    std::unordered_map<Ref<T>, std::size_t> m_Positions;
    int m_Walks = 0;
};

} // namespace Engine
