#pragma once

#include "engine/math/math.h"

#include <cstdint>

namespace Engine {

/// Pseudo-random numbers that are the same for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint64_t NextBits();

    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to, but not including, `max`; `min` when there is no such number.
    int Range(int min, int max);

    Vector3 OnUnitSphere();

private:
    std::uint64_t m_State;
};

/// The game's stream, seeded at launch. What only decorates (particles, masks) keeps a stream of its own.
RandomStream& Random();

/// For what an object draws for itself when it is made or switched on: an outfit, a tint, the tilt of a prop, where a
/// sweeping trap starts. Pools make objects only when they run short, so were these draws taken from the game's
/// stream, the layout of the next level would depend on how full the pools happened to be.
RandomStream& ObjectRandom();

} // namespace Engine
