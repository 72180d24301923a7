#include "engine/math/noise.h"

#include <glm/glm.hpp>

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

/// The lattice repeats after this many cells, which keeps any coordinate within an integer.
constexpr float kPeriod = 65536;

/// The height at `offset` from a lattice point of the slope that belongs to that point.
float Slope(glm::vec2 point, glm::vec2 offset) {
    // Slopes of length sqrt(2) make the blended height span -1 to 1.
    constexpr float kAxis = 1.41421356f;
    static const std::array<glm::vec2, 8> kGradients = {
        {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {kAxis, 0}, {-kAxis, 0}, {0, kAxis}, {0, -kAxis}}};

    const glm::uvec2 cell(glm::mod(point, kPeriod));
    std::uint32_t hash = (cell.x << 16 | cell.y) + 1;
    for (int round = 0; round < 3; ++round)
        hash = (hash ^ hash >> 15) * 0x9E3779B1u;
    return glm::dot(kGradients[hash >> 29], offset);
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float PerlinNoise(float x, float y) {
    const glm::vec2 cell = glm::floor(glm::vec2(x, y));
    const glm::vec2 offset = glm::vec2(x, y) - cell;
    const auto corner = [&](glm::vec2 which) { return Slope(cell + which, offset - which); };

    const float bottom = std::lerp(corner({0, 0}), corner({1, 0}), Fade(offset.x));
    const float top = std::lerp(corner({0, 1}), corner({1, 1}), Fade(offset.x));
    return 0.5f + 0.5f * std::lerp(bottom, top, Fade(offset.y));
}

} // namespace Engine
