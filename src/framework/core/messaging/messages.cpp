/*
 * Stores the signals of the message hub in one global map, keyed by channel hash.
 */
#include "framework/core/messaging/messages.h"

#include "engine/core/globals.h"

#include <cstdint>
#include <unordered_map>

namespace Orvalis::Framework::Core {

namespace {
struct Hub {
    std::unordered_map<std::int32_t, std::unique_ptr<BaseSignal>> Signals;
};
} // namespace

std::unique_ptr<BaseSignal>& Messages::Slot(const Channel& channel) {
    // Looking up an unknown hash adds an empty entry, which Subscribe then fills through the
    // returned reference.
    return Engine::Global<Hub>().Signals[channel.GetHashCode()];
}

} // namespace Orvalis::Framework::Core
