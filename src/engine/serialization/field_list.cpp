/*
 * Reads, writes and copies the fields of an object through one list of names, addresses and
 * operations for their types. Without `Unreadable` the first error is thrown. With it, a failure
 * goes to that callback and reading continues with the next field or element. Nested values get a
 * context from Within, whose callback puts their place in front and passes the report outwards.
 * CheckAt gives a place to exceptions that have none.
 */
#include "engine/serialization/field_list.h"

#include "engine/core/type_name.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <iterator>
#include <string>
#include <string_view>

namespace Engine {
namespace {

/// The problem without the field's name in front, since the reader of an unreadable field names it anyway.
std::string_view WithoutKey(std::string_view problem, std::string_view key) {
    // Must match what Json::Place writes for a value without a file: "\"m_Speed\": expected a
    // number" becomes "expected a number". A problem that starts otherwise comes back unchanged.
    const std::string prefix = "\"" + std::string(key) + "\": ";
    return problem.starts_with(prefix) ? problem.substr(prefix.size()) : problem;
}

/// The context for what lies at `place` within the value that `outer` reads, in saved data.
ReadContext Within(const ReadContext& outer, std::string place) {
    ReadContext inner = outer;
    // Holds `outer` by reference, so the inner context must not outlive it; the callers here use
    // it only during one read.
    inner.Unreadable = [&outer, place = std::move(place)](std::string_view name, std::string_view problem) {
        // In place "a", the name "b" becomes "a.b" and "[2]" becomes "a[2]".
        outer.Unreadable(place + (name.starts_with('[') ? "" : ".") + std::string(name), problem);
    };
    return inner;
}

// Problems deeper inside are reported through the inner context. An exception that gets out means
// that the value itself failed; it is reported to `context`, as `place` is already its name there.
bool ReadAt(std::string place, const Json& value, const ReadContext& context, const Detail::ReadInto& read) {
    try {
        read(Within(context, place));
        return true;
    } catch (const std::exception& error) {
        context.Unreadable(place, WithoutKey(error.what(), value.Key()));
        return false;
    }
}

std::string EntryPlace(const Json& entry) {
    return "[\"" + entry.Key() + "\"]";
}

/// Whether `text` holds `word` as a whole word.
bool Names(std::string_view text, std::string_view word) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    const auto isLetter = [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; };
    // Goes on after a hit within a longer word: for "m_Speed" in "m_SpeedLimit needs m_Speed", the
    // first hit is followed by a letter and the second one counts.
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const auto end = at + word.size();
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end])))
            return true;
    }
    return false;
}

/// Where a failed check of a whole object is to be reported: at the member that the problem names, since the file
/// that wrote that member is the one to mend; else at the object.
std::string CheckedPlace(const Json& object, std::string_view problem) {
    const Json* named = nullptr;
    for (const Json& member : object.Members()) {
        if (!Names(problem, member.Key()))
            continue;
        // Of several, the one that the file which changed the object last wrote.
        if (!named || (named->File() != object.File() && member.File() == object.File()))
            named = &member;
    }
    if (!named)
        return object.Place();
    // The key of the member is not added, since the problem names it already; only the key of the
    // object is.
    return named->Location() + (object.Key().empty() ? "" : "\"" + object.Key() + "\": ");
}

} // namespace

// FieldList instantiates the write operation for each listed type, so a type without Write, such
// as Curve, compiles and fails only when it is written.
void Detail::ThrowNotWritable(std::type_index type) {
    throw std::logic_error(FullTypeName(type) + " has no saved form");
}

bool Detail::ReadElement(const Json& element, std::size_t index, const ReadContext& context, const ReadInto& read) {
    if (!context.Unreadable) {
        read(context);
        return true;
    }
    // The index is the position in the JSON, not in the resulting list: after element 1 is left
    // out, the next is still reported as [2].
    return ReadAt("[" + std::to_string(index) + "]", element, context, read);
}

bool Detail::ReadEntry(const Json& entry, const ReadContext& context, const ReadInto& read) {
    if (!context.Unreadable) {
        read(context);
        return true;
    }
    return ReadAt(EntryPlace(entry), entry, context, read);
}

// Needs `Unreadable` to be set; the map reader calls it only then.
void Detail::RefuseRepeatedEntry(const Json& entry, const ReadContext& context) {
    context.Unreadable(EntryPlace(entry), "its key is repeated");
}

void FieldList::Read(const Json& json, const ReadContext& context) const {
    if (context.Unreadable) {
        ReadLeniently(json, context);
        return;
    }
    for (const Json& member : json.Members()) {
        const Field* field = FindField(member.Key());
        // Tested before the null check, so an unknown member is an error in strict reading even if
        // it is null.
        if (!field && context.IsStrict)
            member.Fail("unknown field; there are: " + FieldNames());
        // Reads straight into the field, so an error may leave it partly changed, unlike
        // ReadWhole.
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

// Pairs fields by position and casts both addresses to the type of this list's field, so both
// lists must have the same types in the same order. A shorter source makes at() throw.
void FieldList::CopyFrom(const FieldList& source, const CopyMap& copies) const {
    for (std::size_t i = 0; i < m_Fields.size(); ++i)
        m_Fields[i].Do->Copy(m_Fields[i].Address, source.m_Fields.at(i).Address, copies);
}

Object* FieldList::FindReferenced(std::string_view name) const {
    const Field* field = FindField(name);
    return field ? field->Do->Referenced(field->Address) : nullptr;
}

// Gives the first field of that name. The pointer holds until the next Add.
const FieldList::Field* FieldList::FindField(std::string_view name) const {
    const auto found = std::ranges::find(m_Fields, name, &Field::Name);
    return found == m_Fields.end() ? nullptr : &*found;
}

// Goes through the fields rather than the members, so unknown members are passed over. JSON that
// is not an object throws from Members, outside the try below, for the enclosing reader to handle.
void FieldList::ReadLeniently(const Json& json, const ReadContext& context) const {
    const std::vector<Json>& members = json.Members();
    for (const Field& field : m_Fields) {
        const auto named = [&](const Json& member) { return member.Key() == field.Name; };
        const auto member = std::ranges::find_if(members, named);
        if (member == members.end())
            continue;
        // Comes before the null check, so a repeated key is reported even where its first value is
        // null.
        if (std::find_if(std::next(member), members.end(), named) != members.end()) {
            context.Unreadable(field.Name, "its key is repeated");
            continue;
        }
        if (member->IsNull())
            continue;

        try {
            field.Do->ReadWhole(field.Address, *member, Within(context, std::string(field.Name)));
        } catch (const std::exception& error) {
            context.Unreadable(field.Name, WithoutKey(error.what(), field.Name));
        }
    }
}

std::string FieldList::FieldNames() const {
    std::string names;
    for (const Field& field : m_Fields)
        names.append(names.empty() ? "" : ", ").append(field.Name);
    return names.empty() ? "none" : names;
}

void CheckAt(const Json& json, const std::function<void()>& check) {
    try {
        // A JsonError has its place already; wrapped again, it would show two.
        check();
    } catch (const JsonError&) {
        throw;
    } catch (const std::exception& error) {
        if (!json.IsObject())
            json.Fail(error.what());
        // Built directly, because Fail would put the object's own place in front instead of the
        // member's.
        throw JsonError(CheckedPlace(json, error.what()) + error.what());
    }
}

} // namespace Engine
