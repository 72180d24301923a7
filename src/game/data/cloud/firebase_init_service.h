#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/core/namespaces.h"
#include "game/data/cloud/firebase_base_service.h"

namespace Quenwick::User {

/// Finds out at start-up whether the cloud services can run on this device. `Initialized` keeps the answer.
class FirebaseInitService final : public FirebaseBaseService,
                                  public Framework::Core::IService,
                                  public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext>) override {}
    void DeInitialize() override { m_Initialized = false; }

    /// Fails if the check itself does.
    Engine::Task<bool> InitAsync();
};

/// The place of a remote configuration in the start-up sequence. The game has none, so it never becomes ready.
class FirebaseRemoteConfigService final : public FirebaseBaseService,
                                          public Framework::Core::IService,
                                          public Framework::Core::IInitializable<> {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext>) override {}
    void DeInitialize() override { m_Initialized = false; }

    Engine::Task<bool> InitAsync();
};

} // namespace Quenwick::User
