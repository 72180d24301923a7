#pragma once

#include "engine/scene/component.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

namespace Orvalis::Framework::Core::ObjectPooling {

class PoolableGameObject : public Engine::Component {
public:
    const std::string& _itemType() const { return m_ItemType; }
    void _init(std::string itemType) { m_ItemType = std::move(itemType); }
    /// Goes into the GameObjectPool or, if there is none, destroys its object.
    virtual void _destroy();

private:
    std::string m_ItemType;
};

/// The application's pool of items by type, first in, first out. Its own object is inactive, which hides them.
class GameObjectPool final : public Engine::Component {
public:
    /// The pool that awoke last.
    static Engine::Ref<GameObjectPool> Instance();

    bool _hasType(const std::string& type) { return !m_poolDict[type].empty(); }
    void _push(const Engine::Ref<PoolableGameObject>& tile);
    /// The item is still under the pool. Throws `std::out_of_range` unless `_hasType`.
    Engine::Ref<PoolableGameObject> _pop(const std::string& type);

    std::unordered_map<std::string, std::deque<Engine::Ref<PoolableGameObject>>> m_poolDict;

private:
    void Awake() override;
    void Start() override;
};

} // namespace Orvalis::Framework::Core::ObjectPooling
