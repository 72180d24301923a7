#include "engine/core/globals.h"

#include "engine/core/type_name.h"

#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}

} // namespace

void Detail::AtShutdown(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void Detail::ThrowNotInstalled(const std::type_info& type) {
    throw std::logic_error("No back end is installed for " + FullTypeName(type));
}

void DestroyGlobals() {
    // A destructor that uses a global which is already gone makes a fresh one, and that is destroyed next.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}

} // namespace Engine
