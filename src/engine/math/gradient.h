#pragma once

#include "engine/math/color.h"

#include <vector>

namespace Engine {

/// A colour over time: linear between its keys, constant beyond them, white without keys.
class Gradient {
public:
    struct Key {
        float Time = 0;
        Color Value;
    };

    Gradient() = default;
    /// The keys are in order of time.
    explicit Gradient(std::vector<Key> keys) : m_Keys(std::move(keys)) {}

    Color Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return m_Keys; }

private:
    std::vector<Key> m_Keys;
};

} // namespace Engine
