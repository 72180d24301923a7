#pragma once

#include "engine/core/object.h"

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>

/// The classes that assets can name and that templates can copy.
namespace Engine::TypeRegistry {

using Factory = std::shared_ptr<Object> (*)();

/// Adds a class under a name, by default its own without namespaces. Two classes cannot share a name.
void Add(std::type_index type, Factory factory, std::string name = {});
/// Makes a class copyable without giving it a name.
void AddUnnamed(std::type_index type, Factory factory);

/// A new object of the class, or null if it was not added.
std::shared_ptr<Object> Create(const std::string& name);
std::shared_ptr<Object> Create(std::type_index type);
/// A new object of the same class as another; throws if that was not added.
std::shared_ptr<Object> CreateLike(const Object& original);

template <std::derived_from<Object> T>
std::shared_ptr<Object> Make() {
    return std::make_shared<T>();
}

} // namespace Engine::TypeRegistry

namespace Engine {

/// Adds each class to the type registry under its own name.
template <std::derived_from<Object>... Types>
void RegisterTypes() {
    (TypeRegistry::Add(typeid(Types), &TypeRegistry::Make<Types>), ...);
}

} // namespace Engine
