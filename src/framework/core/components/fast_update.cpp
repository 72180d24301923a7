#include "framework/core/components/fast_update.h"

#include "engine/core/event.h"
#include "engine/core/globals.h"
#include "engine/scene/scene.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Core::FastUpdate {

namespace {

struct Dispatcher {
    Ref<FastUpdateMono> Instance;
    Event<> OnBeforeUpdate;
    Event<> OnUpdate;
    Event<> OnAfterUpdate;
};

void Add(Event<>& chain, Action action) {
    Inicilize();
    chain.Add(std::move(action));
}

} // namespace

void AddOnBeforeUpdate(Action action) {
    Add(Global<Dispatcher>().OnBeforeUpdate, std::move(action));
}

void AddOnUpdate(Action action) {
    Add(Global<Dispatcher>().OnUpdate, std::move(action));
}

void AddOnAfterUpdate(Action action) {
    Add(Global<Dispatcher>().OnAfterUpdate, std::move(action));
}

void RemoveOnBeforeUpdate(const Action& action) {
    Global<Dispatcher>().OnBeforeUpdate.Remove(action);
}

void RemoveOnUpdate(const Action& action) {
    Global<Dispatcher>().OnUpdate.Remove(action);
}

void RemoveOnAfterUpdate(const Action& action) {
    Global<Dispatcher>().OnAfterUpdate.Remove(action);
}

void Inicilize() {
    Ref<FastUpdateMono>& instance = Global<Dispatcher>().Instance;
    if (!instance)
        instance = Scenes::FindComponent<FastUpdateMono>();
    if (instance)
        return;

    const Ref<GameObject> object = GameObject::Create("~FastUpdate");
    instance = object->AddComponent<FastUpdateMono>();
    Scenes::KeepAcrossScenes(object);
}

void UpdateFromMono() {
    const Dispatcher& dispatcher = Global<Dispatcher>();
    dispatcher.OnBeforeUpdate.Raise();
    dispatcher.OnUpdate.Raise();
    dispatcher.OnAfterUpdate.Raise();
}

} // namespace Orvalis::Framework::Core::FastUpdate
