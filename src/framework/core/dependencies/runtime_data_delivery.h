#pragma once

#include "engine/core/object.h"

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Orvalis::Framework::Core {

using DataObjects = std::vector<std::shared_ptr<Engine::Object>>;

/// Carries the parameters of a scene load to the scene's services, one object per class.
class RuntimeDataDelivery {
public:
    /// Throws `std::invalid_argument` at a second object of one class; those before it stay.
    void Register(const DataObjects& dataObjects);

    std::size_t Count() const { return m_Data.size(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<Engine::Object>> m_Data;
};

} // namespace Orvalis::Framework::Core
