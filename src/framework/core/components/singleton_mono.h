#pragma once

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

#include <mutex>

namespace Orvalis::Framework::Core {

/// The base of a component `T` of which there is one, found or made on first use and kept across scene loads.
template <class T>
class SingletonMono : public Engine::Component {
public:
    /// False, with a warning, once the component was destroyed or the application has begun to quit.
    static Engine::Ref<T> Instance() {
        State& state = Engine::Global<State>();
        if (state.ShuttingDown) {
            Engine::LogWarning("[Singleton] Instance '{}' already destroyed. Returning null.",
                               Engine::FullTypeName<T>());
            return nullptr;
        }

        const std::scoped_lock lock(state.Lock);
        if (!state.Singleton) {
            state.Singleton = FindOrCreate();
            Engine::Scenes::KeepAcrossScenes(state.Singleton->GetGameObject());
        }
        return state.Singleton;
    }

    static bool IsInstanceValid() { return static_cast<bool>(Engine::Global<State>().Singleton); }

protected:
    void OnApplicationQuit() override { Engine::Global<State>().ShuttingDown = true; }
    void OnDestroy() override { Engine::Global<State>().ShuttingDown = true; }

private:
    struct State {
        bool ShuttingDown = false;
        /// Recursive, because the new component's Awake may ask for the instance.
        std::recursive_mutex Lock;
        Engine::Ref<T> Singleton;
    };

    static Engine::Ref<T> FindOrCreate() {
        if (const Engine::Ref<T> existing = Engine::Scenes::FindComponent<T>())
            return existing;
        return Engine::GameObject::Create(Engine::FullTypeName<T>() + " (Singleton)")->template AddComponent<T>();
    }
};

template <class T>
class Singleton {};

} // namespace Orvalis::Framework::Core
