#pragma once

#include "engine/core/ref.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Orvalis::Framework::Core {

/// One registration. Made from a `shared_ptr` it owns its service; made from a `Ref` it only refers to a component, an
/// asset or another locator's service.
struct DependencyDescriptor {
    template <std::derived_from<Engine::Object> T>
    DependencyDescriptor(std::shared_ptr<T> service, std::string name = {})
        : Instance(service), Name(std::move(name)), Owned(std::move(service)) {}

    template <class T>
    DependencyDescriptor(const Engine::Ref<T>& instance, std::string name = {})
        : Instance(instance.template As<Engine::Object>()), Name(std::move(name)) {}

    bool HasName() const { return !Name.empty(); }
    /// The names count only when this descriptor has one.
    bool Equals(const DependencyDescriptor& other) const;
    std::size_t GetHashCode() const;

    Engine::Ref<Engine::Object> Instance;
    std::string Name;
    std::shared_ptr<Engine::Object> Owned;
};

/// In registration order.
using Dependencies = std::vector<DependencyDescriptor>;

/// Finds dependencies by their class, any base class or any interface. Finding nothing is not an error.
class ILocator {
public:
    virtual ~ILocator() = default;

    /// Files a dependency for lookup, behind the earlier ones; nothing checks for duplicates.
    virtual void Register(DependencyDescriptor dependency) = 0;
    void Register(const Dependencies& dependencies);

    template <class T>
    bool Has() const {
        return static_cast<bool>(Get<T>());
    }

    /// The earliest registered `T`, or a false reference.
    template <class T>
    Engine::Ref<T> Get() const {
        const auto found = Find(typeid(T), &Engine::Is<T>, 1);
        return found.empty() ? Engine::Ref<T>() : found.front().template As<T>();
    }

    /// Every `T`, once per registration. `GetAll<Object>` alone also lists the destroyed ones, as false references.
    template <class T>
    std::vector<Engine::Ref<T>> GetAll() const {
        std::vector<Engine::Ref<T>> all;
        for (const auto& each : Find(typeid(T), &Engine::Is<T>, SIZE_MAX))
            all.push_back(each.template As<T>());
        return all;
    }

    /// The same, but no list at all in place of an empty one unless `canBeEmpty`.
    template <class T>
    std::optional<std::vector<Engine::Ref<T>>> GetAll(bool canBeEmpty) const {
        auto all = GetAll<T>();
        if (all.empty() && !canBeEmpty)
            return std::nullopt;
        return all;
    }

protected:
    virtual std::vector<Engine::Ref<Engine::Object>> Find(std::type_index type, Engine::ObjectFilter accepts,
                                                          std::size_t most) const = 0;
};

} // namespace Orvalis::Framework::Core
