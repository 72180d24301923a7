#pragma once

#include "framework/core/dependencies/locator.h"

#include <cstddef>
#include <typeindex>
#include <vector>

namespace Orvalis::Framework::Core {

class DependencyLocator : public Engine::Object, public ILocator {
public:
    /// Without `registerDependenciesSelf` a dependency is found by its bases and interfaces, but not by its own class.
    explicit DependencyLocator(bool registerDependenciesSelf = true)
        : m_RegisterDependenciesSelf(registerDependenciesSelf) {}

    using ILocator::Register;
    void Register(DependencyDescriptor dependency) override;

protected:
    const Dependencies& Filings() const { return m_Filings; }

    std::vector<Engine::Ref<Engine::Object>> Find(std::type_index type, Engine::ObjectFilter accepts,
                                                  std::size_t most) const override;

private:
    Dependencies m_Filings;
    bool m_RegisterDependenciesSelf;
};

using ServiceLocatorNew = DependencyLocator;

} // namespace Orvalis::Framework::Core
