#pragma once

#include "engine/core/waits.h"
#include "framework/core/dependencies/lifecycle.h"

namespace Orvalis::Framework::Core {

/// The framework's own step of the start-up sequence. It has nothing to wait for.
class InitService final : public Engine::Object, public IService {
public:
    Engine::Task<bool> InitAsync() { return Engine::CompletedTask(true); }
};

} // namespace Orvalis::Framework::Core
