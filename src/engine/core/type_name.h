#pragma once

#include <string>
#include <typeindex>

namespace Engine {

/// A type's name with its namespaces, as log texts show it: "Gui.Screens.WinScreen".
std::string FullTypeName(std::type_index type);

/// A type's name without its namespaces: "WinScreen".
std::string TypeName(std::type_index type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace Engine
