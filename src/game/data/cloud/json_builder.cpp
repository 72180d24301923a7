/*
 * Appends fields to a JSON text, with both adders going through one private method.
 */
#include "game/data/cloud/json_builder.h"

#include "engine/serialization/json.h"

using namespace Engine;

namespace Quenwick::User {

JsonBuilder& JsonBuilder::AddNumber(std::string_view key, std::int64_t value) {
    return Add(key, value);
}

JsonBuilder& JsonBuilder::AddString(std::string_view key, std::string_view value) {
    return value.empty() ? *this : Add(key, value);
}

JsonBuilder& JsonBuilder::Add(std::string_view key, const Json& value) {
    // The comma precedes each field but the first, so an empty string left out leaves no stray
    // comma.
    if (m_FieldCount++ > 0)
        m_Text += ',';
    m_Text += Json(key).Dump() + ':' + value.Dump();
    return *this;
}

} // namespace Quenwick::User
