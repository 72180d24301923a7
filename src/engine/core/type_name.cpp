/*
 * Turns the compiler's encoded type names into dotted ones.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(std::type_index type) {
    // The demangler allocates its result with malloc, hence std::free. It returns null on failure,
    // and the encoded name then stands in.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

std::string TypeName(std::type_index type) {
    const std::string name = FullTypeName(type);
    // Only dots before the first '<' count: "A.B<C.D>" gives "B<C.D>".
    const auto lastDot = name.rfind('.', name.find('<'));
    return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}

} // namespace Engine
