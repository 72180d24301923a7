/*
 * Finds the keys on either side of a time and blends their colours, alpha included. Where keys
 * share a time, the last one applies from that time on.
 */
#include "engine/math/gradient.h"

#include <algorithm>

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (m_Keys.empty())
        return kWhite;
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::Time);
    if (next == m_Keys.begin())
        return next->Value;
    const Key& from = *std::prev(next);
    if (next == m_Keys.end())
        return from.Value;
    return Lerp(from.Value, next->Value, InverseLerp(from.Time, next->Time, time));
}

} // namespace Engine
