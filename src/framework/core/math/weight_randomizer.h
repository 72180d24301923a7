#pragma once

#include "framework/core/math/seed_random.h"
#include "framework/core/namespaces.h"

#include <concepts>
#include <cstddef>
#include <optional>
#include <vector>

namespace Orvalis::Framework::Core {

class IRandomWeightItem {
public:
    virtual ~IRandomWeightItem() = default;

    /// A negative weight counts as 0.
    virtual int Weight() const = 0;
};

/// The running sums of some weights, one per item.
class WeightTable {
public:
    void Add(int weight);
    int Sum() const { return m_CumulativeWeights.empty() ? 0 : m_CumulativeWeights.back(); }

    /// An item's index, each as likely as its weight; none if nothing weighs anything. `random` may be null.
    std::optional<std::size_t> SelectWeightRandom(IRandom* random) const;

private:
    std::vector<int> m_CumulativeWeights;
};

template <std::derived_from<IRandomWeightItem> TItem>
WeightTable GetCumulativeWeights(const std::vector<TItem>& items) {
    WeightTable table;
    for (const TItem& item : items)
        table.Add(item.Weight());
    return table;
}

/// Picks from a list by weight. It refers to the list, which must outlive it.
template <std::derived_from<IRandomWeightItem> TItem>
class WeightRandomizer {
public:
    /// Without a seed it draws from the game's stream.
    explicit WeightRandomizer(const std::vector<TItem>& items, std::optional<int> seed = std::nullopt)
        : m_ItemsEnumerable(items) {
        if (seed)
            m_SeedRandom.emplace(seed);
    }
    WeightRandomizer(std::vector<TItem>&&, std::optional<int> = std::nullopt) = delete;

    const std::vector<TItem>& ItemsEnumerable() const { return m_ItemsEnumerable; }

    /// To be called whenever the items or their weights have changed.
    void InitRandomizer() { m_Table.reset(); }

    /// Null if no item weighs anything.
    const TItem* SelectRandom() {
        if (!m_Table)
            m_Table = GetCumulativeWeights(m_ItemsEnumerable);
        const auto index = m_Table->SelectWeightRandom(m_SeedRandom ? &*m_SeedRandom : nullptr);
        return index ? &m_ItemsEnumerable.at(*index) : nullptr;
    }

private:
    const std::vector<TItem>& m_ItemsEnumerable;
    std::optional<WeightTable> m_Table;
    std::optional<SeedRandom> m_SeedRandom;
};

} // namespace Orvalis::Framework::Core
