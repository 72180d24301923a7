/*
 * Keeps items that are out of use in queues by type, so they can be handed out again. An item's
 * _destroy finds the pool through the global instance that Awake sets, and _push then queues it
 * and moves it under the pool's object.
 */
#include "framework/core/pooling/game_object_pool.h"

#include "engine/core/globals.h"
#include "engine/scene/game_object.h"

using namespace Engine;

namespace Orvalis::Framework::Core::ObjectPooling {

void PoolableGameObject::_destroy() {
    if (const Ref<GameObjectPool> pool = GameObjectPool::Instance())
        pool->_push(this);
    else
        Destroy(GetGameObject());
}

Ref<GameObjectPool> GameObjectPool::Instance() {
    return Global<Ref<GameObjectPool>>();
}

void GameObjectPool::_push(const Ref<PoolableGameObject>& tile) {
    // The type is read at this moment, so _init must have set it before the item is returned.
    m_poolDict[tile->_itemType()].push_back(tile);
    tile->GetTransform()->SetParent(GetTransform());
    tile->GetTransform()->SetPosition(Vector3(0));
}

Ref<PoolableGameObject> GameObjectPool::_pop(const std::string& type) {
    std::deque<Ref<PoolableGameObject>>& items = m_poolDict[type];
    // The reference is copied before pop_front removes the queue's own, and at(0) is what throws
    // on an empty queue.
    const Ref<PoolableGameObject> item = items.at(0);
    items.pop_front();
    return item;
}

void GameObjectPool::Awake() {
    Global<Ref<GameObjectPool>>() = this;
}

void GameObjectPool::Start() {
    GetGameObject()->SetActive(false);
}

} // namespace Orvalis::Framework::Core::ObjectPooling
