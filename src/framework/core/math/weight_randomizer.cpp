/*
 * Keeps weights as running sums and picks an item by finding where a random number falls among
 * them.
 */
#include "framework/core/math/weight_randomizer.h"

#include <algorithm>
#include <limits>

namespace Orvalis::Framework::Core {

void WeightTable::Add(int weight) {
    // Limiting a weight to the room left keeps the sum from overflowing.
    const int room = std::numeric_limits<int>::max() - Sum();
    m_CumulativeWeights.push_back(Sum() + std::clamp(weight, 0, room));
}

std::optional<std::size_t> WeightTable::SelectWeightRandom(IRandom* random) const {
    // Weights 2, 0, 3 give sums 2, 2, 5: draws 0 and 1 pick index 0, draws 2 to 4 pick index 2. If
    // the total is 0, the draw is 0 and no sum exceeds it.
    const auto picked = std::ranges::upper_bound(m_CumulativeWeights, RandomIndex(Sum(), random));
    if (picked == m_CumulativeWeights.end())
        return std::nullopt;
    return picked - m_CumulativeWeights.begin();
}

} // namespace Orvalis::Framework::Core
