/*
 * Keeps two tables in one shared registry, from names to types and from types to factories.
 * Creating by name looks up the type and then goes on as creating by type, so both use the same
 * factory.
 */
#include "engine/serialization/type_registry.h"

#include "engine/core/globals.h"
#include "engine/core/type_name.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

namespace Engine::TypeRegistry {
namespace {

struct Registry {
    std::unordered_map<std::string, std::type_index> Types;
    std::unordered_map<std::type_index, Factory> Factories;
};

} // namespace

void Add(std::type_index type, Factory factory, std::string name) {
    if (name.empty())
        name = TypeName(type);
    // An entry that exists stays as it is, so `holder` is the first type to take the name. Adding
    // the same class again passes; another class throws before its factory is stored.
    const std::type_index holder = Global<Registry>().Types.try_emplace(name, type).first->second;
    if (holder != type) {
        throw std::logic_error(
            fmt::format("{} and {} cannot both be called {}", FullTypeName(holder), FullTypeName(type), name));
    }
    AddUnnamed(type, factory);
}

void AddUnnamed(std::type_index type, Factory factory) {
    // The first factory of a type stays; a later one is ignored.
    Global<Registry>().Factories.try_emplace(type, factory);
}

std::shared_ptr<Object> Create(const std::string& name) {
    const auto& types = Global<Registry>().Types;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : Create(found->second);
}

std::shared_ptr<Object> Create(std::type_index type) {
    const auto& factories = Global<Registry>().Factories;
    const auto found = factories.find(type);
    return found == factories.end() ? nullptr : found->second();
}

std::shared_ptr<Object> CreateLike(const Object& original) {
    auto object = Create(typeid(original));
    if (!object)
        throw std::logic_error(FullTypeName(typeid(original)) + " is not registered, so it cannot be copied");
    return object;
}

} // namespace Engine::TypeRegistry
