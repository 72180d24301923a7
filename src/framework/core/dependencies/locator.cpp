#include "framework/core/dependencies/locator.h"

#include <functional>

namespace Orvalis::Framework::Core {

bool DependencyDescriptor::Equals(const DependencyDescriptor& other) const {
    return Instance == other.Instance && (!HasName() || Name == other.Name);
}

std::size_t DependencyDescriptor::GetHashCode() const {
    constexpr std::size_t kMultiplier = 397;
    const std::size_t instanceHash = Instance.Identity() ? std::hash<decltype(Instance)>{}(Instance) : 0;
    const std::size_t nameHash = HasName() ? std::hash<std::string>{}(Name) : 0;
    return (instanceHash * kMultiplier) ^ nameHash;
}

void ILocator::Register(const Dependencies& dependencies) {
    for (const DependencyDescriptor& dependency : dependencies)
        Register(dependency);
}

} // namespace Orvalis::Framework::Core
