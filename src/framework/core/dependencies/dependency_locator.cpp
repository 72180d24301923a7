#include "framework/core/dependencies/dependency_locator.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Core {

void DependencyLocator::Register(DependencyDescriptor dependency) {
    m_Filings.push_back(std::move(dependency));
}

std::vector<Ref<Object>> DependencyLocator::Find(std::type_index type, ObjectFilter accepts, std::size_t most) const {
    const auto isFiledUnderType = [&](const Object* instance) {
        // Of a destroyed dependency nothing is known but that it was an object.
        if (!instance)
            return type == typeid(Object);
        return accepts(*instance) && (m_RegisterDependenciesSelf || type != typeid(*instance));
    };

    std::vector<Ref<Object>> found;
    for (const DependencyDescriptor& filing : m_Filings) {
        if (found.size() == most)
            break;
        if (isFiledUnderType(filing.Instance.Get()))
            found.push_back(filing.Instance);
    }
    return found;
}

} // namespace Orvalis::Framework::Core
