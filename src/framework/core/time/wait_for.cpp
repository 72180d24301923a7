#include "framework/core/time/wait_for.h"

#include "engine/core/globals.h"
#include "engine/math/math.h"

#include <unordered_map>

using namespace Engine;

namespace Orvalis::Framework::Core::WaitFor {

namespace {

constexpr float kPrecision = 0.01f;
constexpr float kMultiplier = 100;
/// Moves an exact half upwards, which would otherwise round to the even neighbour.
constexpr float kRoundPrecision = kPrecision / 100;

struct Cache {
    std::unordered_map<int, WaitForSeconds> Instructions;
};

} // namespace

const WaitForSeconds& Seconds(float delay) {
    const float hundredths = kMultiplier * delay;
    const int key = RoundToInt(kRoundPrecision + hundredths);
    return Global<Cache>().Instructions.try_emplace(key, kPrecision * static_cast<float>(key)).first->second;
}

} // namespace Orvalis::Framework::Core::WaitFor
