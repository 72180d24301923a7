#include "engine/serialization/field_list.h"

#include "engine/core/type_name.h"

#include <algorithm>

namespace Engine {

void Detail::ThrowNotWritable(std::type_index type) {
    throw std::logic_error(FullTypeName(type) + " has no saved form");
}

void FieldList::Read(const Json& json, const ReadContext& context) const {
    for (const Json& member : json.Members()) {
        const Field* field = FindField(member.Key());
        if (!field && context.IsStrict)
            member.Fail("unknown field; there are: " + FieldNames());
        if (field && !member.IsNull())
            CheckAt(member, [&] { field->Do->Read(field->Address, member, context); });
    }
}

Json FieldList::Write() const {
    Json json = Json::MakeObject();
    for (const Field& field : m_Fields)
        json.Set(std::string(field.Name), field.Do->Write(field.Address));
    return json;
}

void FieldList::CopyFrom(const FieldList& source, const CopyMap& copies) const {
    for (std::size_t i = 0; i < m_Fields.size(); ++i)
        m_Fields[i].Do->Copy(m_Fields[i].Address, source.m_Fields.at(i).Address, copies);
}

Object* FieldList::FindReferenced(std::string_view name) const {
    const Field* field = FindField(name);
    return field ? field->Do->Referenced(field->Address) : nullptr;
}

const FieldList::Field* FieldList::FindField(std::string_view name) const {
    const auto found = std::ranges::find(m_Fields, name, &Field::Name);
    return found == m_Fields.end() ? nullptr : &*found;
}

std::string FieldList::FieldNames() const {
    std::string names;
    for (const Field& field : m_Fields)
        names.append(names.empty() ? "" : ", ").append(field.Name);
    return names.empty() ? "none" : names;
}

void CheckAt(const Json& json, const std::function<void()>& check) {
    try {
        check();
    } catch (const JsonError&) {
        throw;
    } catch (const std::exception& error) {
        json.Fail(error.what());
    }
}

} // namespace Engine
