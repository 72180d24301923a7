/*
 * Draws random numbers from a 64-bit counter. The other draws go through NextBits, so the same
 * starting state and the same calls repeat the same values.
 */
#include "engine/math/random.h"

#include "engine/core/globals.h"

#include <cmath>

namespace Engine {

// SplitMix64: a counter and a mixing function, so that neighbouring seeds give unrelated streams.
std::uint64_t RandomStream::NextBits() {
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest result is just below 1 and never rounds up to
    // it.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

float RandomStream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, because max - min can overflow an int. Range(2, 5) has a count of 3 and gives
    // 2, 3 or 4.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

Vector3 RandomStream::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random() {
    return Global<RandomStream>();
}

RandomStream& ObjectRandom() {
    // A type of its own asks Global for a stream apart from the one Random uses.
    struct ObjectStream : RandomStream {};
    return Global<ObjectStream>();
}

} // namespace Engine
