/*
 * Files each object under its concrete class, so that a delivery holds one per type.
 */
#include "framework/core/dependencies/runtime_data_delivery.h"

#include "engine/core/type_name.h"

#include <stdexcept>

using namespace Engine;

namespace Orvalis::Framework::Core {

void RuntimeDataDelivery::Register(const DataObjects& dataObjects) {
    for (const std::shared_ptr<Object>& each : dataObjects) {
        const Object* object = each.get();
        const std::type_index type = typeid(*object);
        // `emplace` leaves an existing entry untouched, so a duplicate never replaces the first
        // object.
        if (!m_Data.emplace(type, each).second)
            throw std::invalid_argument("The delivery already carries an object of type " + FullTypeName(type));
    }
}

} // namespace Orvalis::Framework::Core
