#pragma once

#include "engine/math/random.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Orvalis::Framework::Core {

class IRandom {
public:
    virtual ~IRandom() = default;

    /// From `from` up to, but not including, `to`; `from` when they are equal.
    virtual int Range(int from, int to) = 0;
};

/// A source of its own. Without a seed it takes one from the game's stream, so that a run stays repeatable.
class SeedRandom final : public IRandom {
public:
    explicit SeedRandom(std::optional<int> seed = std::nullopt)
        : m_Random(seed ? static_cast<std::uint64_t>(*seed) : Engine::Random().NextBits()) {}

    int Range(int from, int to) override { return m_Random.Range(from, to); }

private:
    Engine::RandomStream m_Random;
};

/// Draws from a stream that lives elsewhere, such as `Engine::ObjectRandom()`.
class StreamRandom final : public IRandom {
public:
    explicit StreamRandom(Engine::RandomStream& stream) : m_Stream(stream) {}

    int Range(int from, int to) override { return m_Stream.Range(from, to); }

private:
    Engine::RandomStream& m_Stream;
};

/// An index below `count`, drawn from `random` or, if that is null, from the game's stream.
inline int RandomIndex(int count, IRandom* random) {
    return random ? random->Range(0, count) : Engine::Random().Range(0, count);
}

struct TimeObject {};
struct Randomizer {
    std::map<std::string, TimeObject> TimeObjects;
};
struct MathUtil {};
struct ProbabilityItemSelector {};
template <class T>
struct ProbabilityItem {};

} // namespace Orvalis::Framework::Core
