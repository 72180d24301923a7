#pragma once

#include "engine/core/object.h"
#include "engine/serialization/json.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// What a reference field wants to point at.
struct ReferenceType {
    std::type_index Type;
    ObjectFilter Accepts;
};

/// Hears of a field that cannot be read: its name, with the names of the fields around it before it ("a.b"), and why.
/// An element of a list or a map is named by its index or key in brackets ("a.b[2]", "a.c[\"key\"]"); it is left out.
using UnreadableField = std::function<void(std::string_view field, std::string_view problem)>;

struct ReadContext {
    /// Assets are strict: an unknown field is an error. Saved data ignores it.
    bool IsStrict = false;
    /// Finds the object that a reference field names, or fails. Empty where references cannot occur.
    std::function<Object&(const Json&, const ReferenceType&)> Resolve;
    /// Saved data, if set: a field that cannot be read, or whose key is repeated, is passed here and keeps its value,
    /// and the other fields are read. So is an element of a list or map, which is left out. If empty, such a field's or
    /// element's error is thrown.
    UnreadableField Unreadable;
};

/// The copy of each object of a tree that is being copied.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// How a field of type `T` is stored. codecs.h has the common ones; another type specialises this with
///
///     static void Read(T& value, const Json& json, const ReadContext& context);
///     static Json Write(const T& value);                              // only if it occurs in saved data
///     static void Copy(T& to, const T& from, const CopyMap& copies);  // only if assignment will not do
template <class T>
struct Codec;

namespace Detail {
[[noreturn]] void ThrowNotWritable(std::type_index type);

/// Reads an element of a list, or an entry of a map, with `read`. In saved data, one that cannot be read is passed to
/// `context.Unreadable` with its place, and false is returned, for the caller to leave it out; else its error is
/// thrown.
using ReadInto = std::function<void(const ReadContext&)>;
bool ReadElement(const Json& element, std::size_t index, const ReadContext& context, const ReadInto& read);
bool ReadEntry(const Json& entry, const ReadContext& context, const ReadInto& read);
/// Names an entry whose key came before, which the caller leaves out with every other entry of that key.
void RefuseRepeatedEntry(const Json& entry, const ReadContext& context);
} // namespace Detail

template <class T>
void ReadValue(T& value, const Json& json, const ReadContext& context) {
    Codec<T>::Read(value, json, context);
}

template <class T>
Json WriteValue(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); })
        return Codec<T>::Write(value);
    else
        Detail::ThrowNotWritable(typeid(T));
}

template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Copy(to, from, copies); })
        Codec<T>::Copy(to, from, copies);
    else
        to = from;
}

/// The stored fields of one object or record. This one list drives reading, writing and copying:
///
///     void Door::Fields(FieldList& fields) {
///         fields.Add("m_Speed", m_Speed);
///         fields.Add("m_Hinge", m_Hinge);
///     }
///
/// The file that fills a list includes codecs.h.
class FieldList {
public:
    FieldList() = default;

    template <class Record>
    static FieldList Of(const Record& record) {
        FieldList list;
        // Listing only takes addresses, and a list made from a constant is only read through.
        const_cast<Record&>(record).Fields(list);
        return list;
    }

    /// `name` must outlive the list, as a literal does.
    template <class T>
    void Add(std::string_view name, T& value) {
        m_Fields.push_back({name, &value, &typeid(T), &kOperations<T>});
    }

    /// Reads the members of a JSON object into the fields. Fields with no member, or a null one, stay as they are.
    /// With `context.Unreadable` set, so does a field that cannot be read.
    void Read(const Json& json, const ReadContext& context) const;
    Json Write() const;
    /// `source` lists another object of the same class.
    void CopyFrom(const FieldList& source, const CopyMap& copies) const;

    /// The field of that name and exactly that type, or null.
    template <class T>
    T* Find(std::string_view name) const {
        const Field* field = FindField(name);
        return field && *field->Type == typeid(T) ? static_cast<T*>(field->Address) : nullptr;
    }

    /// The object that the reference field of that name points at, or null.
    Object* FindReferenced(std::string_view name) const;

private:
    struct Operations {
        void (*Read)(void* value, const Json&, const ReadContext&);
        /// Reads into a copy, which replaces the value only once it is read in full.
        void (*ReadWhole)(void* value, const Json&, const ReadContext&);
        Json (*Write)(const void* value);
        void (*Copy)(void* to, const void* from, const CopyMap&);
        Object* (*Referenced)(const void* value);
    };

    struct Field {
        std::string_view Name;
        void* Address;
        const std::type_info* Type;
        const Operations* Do;
    };

    template <class T>
    static constexpr Operations kOperations{
        [](void* value, const Json& json, const ReadContext& context) {
            ReadValue(*static_cast<T*>(value), json, context);
        },
        [](void* value, const Json& json, const ReadContext& context) {
            // An object cannot be copied; its own fields are read one by one, and keep their values in the same way.
            if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
                T copy = *static_cast<T*>(value);
                ReadValue(copy, json, context);
                *static_cast<T*>(value) = std::move(copy);
            } else {
                ReadValue(*static_cast<T*>(value), json, context);
            }
        },
        [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
        [](void* to, const void* from, const CopyMap& copies) {
            CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
        },
        []([[maybe_unused]] const void* value) -> Object* {
            if constexpr (requires(const T& reference) { reference.GetObject(); })
                return static_cast<const T*>(value)->GetObject();
            else
                return nullptr;
        },
    };

    const Field* FindField(std::string_view name) const;
    std::string FieldNames() const;
    void ReadLeniently(const Json& json, const ReadContext& context) const;

    std::vector<Field> m_Fields;
};

/// Calls `check`. An exception from it becomes a JsonError at the place of `json`, unless it names a place already. For
/// a check of a whole object that names one of its members, the place is that member's file and line.
void CheckAt(const Json& json, const std::function<void()>& check);

} // namespace Engine
