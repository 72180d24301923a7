#include "framework/core/components/lifecycle_dispatcher.h"

#include "engine/core/globals.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

using namespace Engine;

namespace Orvalis::Framework::Core {

Ref<LifecycleDispatcher> LifecycleDispatcher::Instance() {
    auto& instance = Global<Ref<LifecycleDispatcher>>();
    if (!instance)
        instance = Scenes::FindComponent<LifecycleDispatcher>();
    if (!instance)
        instance = GameObject::Create(TypeName<LifecycleDispatcher>())->AddComponent<LifecycleDispatcher>();
    return instance;
}

void LifecycleDispatcher::Awake() {
    Scenes::KeepAcrossScenes(GetGameObject());
    OnAwake.Raise();
}

} // namespace Orvalis::Framework::Core
