#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/serialization/field_list.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

/// The stored forms of the common field types. docs/assets.md shows them from the author's side.
namespace Engine {

class Curve;
class Gradient;
struct Rect;

namespace Detail {
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
int ReadEnum(const Json& json, std::span<const Enumerator> enumerators, const ReadContext& context);
void ReadFloats(const Json& json, std::span<float> values);
Object* ReadReference(const Json& json, const ReferenceType& type, const ReadContext& context);
} // namespace Detail

/// Makes the object that a JSON object describes: of the class that its "type" names, or else of the wanted class.
std::shared_ptr<Object> ReadObject(const Json& json, const ReferenceType& type, const ReadContext& context,
                                   std::string name = {});

/// A new object of the same registered class, with the same name and stored fields.
std::shared_ptr<Object> CloneObject(const Object& original, const CopyMap& copies = {});

template <>
struct Codec<bool> {
    static void Read(bool& value, const Json& json, const ReadContext&) { value = json.AsBool(); }
    static Json Write(bool value) { return value; }
};

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext&) {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(std::int64_t), std::int64_t, T>>;
        value = static_cast<T>(Detail::ReadInteger(json, std::numeric_limits<T>::min(), Limits::max()));
    }
    static Json Write(T value) { return value; }
};

template <>
struct Codec<float> {
    static void Read(float& value, const Json& json, const ReadContext&) { value = json.AsFloat(); }
    static Json Write(float value) { return value; }
};

template <>
struct Codec<double> {
    static void Read(double& value, const Json& json, const ReadContext&) { value = json.AsDouble(); }
    static Json Write(double value) { return value; }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Json& json, const ReadContext&) { value = json.AsString(); }
    static Json Write(const std::string& value) { return value; }
};

/// A name in assets, a number in saved data.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext& context) {
        value = static_cast<T>(Detail::ReadEnum(json, Enumerators<T>(), context));
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <glm::length_t Size>
struct Codec<glm::vec<Size, float>> {
    static void Read(glm::vec<Size, float>& value, const Json& json, const ReadContext&) {
        std::array<float, Size> axes{};
        Detail::ReadFloats(json, axes);
        for (glm::length_t i = 0; i < Size; ++i)
            value[i] = axes[i];
    }
};

template <>
struct Codec<Vector2Int> {
    static void Read(Vector2Int& value, const Json& json, const ReadContext& context);
};

/// Euler angles.
template <>
struct Codec<Quaternion> {
    static void Read(Quaternion& value, const Json& json, const ReadContext& context);
};

template <>
struct Codec<Color> {
    static void Read(Color& value, const Json& json, const ReadContext& context);
};

/// [x, y, width, height]
template <>
struct Codec<Rect> {
    static void Read(Rect& value, const Json& json, const ReadContext& context);
};

template <>
struct Codec<Curve> {
    static void Read(Curve& value, const Json& json, const ReadContext& context);
};

template <>
struct Codec<Gradient> {
    static void Read(Gradient& value, const Json& json, const ReadContext& context);
};

/// Any JSON, kept as it stands.
template <>
struct Codec<Json> {
    static void Read(Json& value, const Json& json, const ReadContext&) { value = json; }
    static Json Write(const Json& value) { return value; }
};

/// A record: anything with `Fields(FieldList&)`, and optionally `OnAfterDeserialize()`.
template <class T>
    requires requires(T& record, FieldList& fields) { record.Fields(fields); }
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext& context) {
        FieldList::Of(value).Read(json, context);
        CheckAt(json, [&] { Finish(value); });
    }
    static Json Write(const T& value) { return FieldList::Of(value).Write(); }
    static void Copy(T& to, const T& from, const CopyMap& copies) {
        FieldList::Of(to).CopyFrom(FieldList::Of(from), copies);
        Finish(to);
    }

private:
    static void Finish([[maybe_unused]] T& value) {
        if constexpr (requires { value.OnAfterDeserialize(); })
            value.OnAfterDeserialize();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Json& json, const ReadContext& context) {
        values.clear();
        const std::vector<Json>& elements = json.Elements();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            T& value = values.emplace_back();
            if (!Detail::ReadElement(elements[i], i, context,
                                     [&](const ReadContext& inner) { ReadValue(value, elements[i], inner); }))
                values.pop_back();
        }
    }
    static Json Write(const std::vector<T>& values) {
        Json json = Json::MakeArray();
        for (const T& value : values)
            json.Append(WriteValue(value));
        return json;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to.clear();
        for (const T& value : from)
            CopyValue(to.emplace_back(), value, copies);
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& values, const Json& json, const ReadContext& context) {
        values.clear();
        // Only saved data may repeat a key; every entry of that key is left out, whether the first one read or not.
        std::set<std::string, std::less<>> seen;
        std::set<std::string, std::less<>> repeated;
        for (const Json& member : json.Members()) {
            if (repeated.contains(member.Key()))
                continue;
            if (context.Unreadable && !seen.insert(member.Key()).second) {
                Detail::RefuseRepeatedEntry(member, context);
                repeated.insert(member.Key());
                values.erase(member.Key());
                continue;
            }
            const auto entry = values.try_emplace(member.Key()).first;
            if (!Detail::ReadEntry(member, context,
                                   [&](const ReadContext& inner) { ReadValue(entry->second, member, inner); }))
                values.erase(entry);
        }
    }
    static Json Write(const Map& values) {
        Json json = Json::MakeObject();
        for (const auto& [key, value] : values)
            json.Add(key, WriteValue(value));
        return json;
    }
    static void Copy(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from)
            CopyValue(to[key], value, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
        value.reset();
        if (!json.IsNull())
            ReadValue(value.emplace(), json, context);
    }
    static Json Write(const std::optional<T>& value) { return value ? WriteValue(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        to.reset();
        if (from)
            CopyValue(to.emplace(), *from, copies);
    }
};

/// An asset, or an object of the same tree; in a copy of the tree, that object's copy.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, const ReadContext& context) {
        value = Ref<Object>(Detail::ReadReference(json, {typeid(T), &Is<T>}, context)).As<T>();
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        const auto copy = copies.find(from.GetObject());
        to = copy == copies.end() ? from : Ref<Object>(copy->second).As<T>();
    }
};

/// An Object that the field owns, written in place. A copy of the owner gets a copy of it.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, const ReadContext& context) {
        value = json.IsNull() ? nullptr : std::dynamic_pointer_cast<T>(ReadObject(json, {typeid(T), &Is<T>}, context));
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CopyMap& copies) {
        to = from ? std::dynamic_pointer_cast<T>(CloneObject(dynamic_cast<const Object&>(*from), copies)) : nullptr;
    }
};

/// Saved data: compact, in field order.
template <class T>
std::string ToJson(const T& value) {
    return WriteValue(value).Dump();
}

/// Saved data: unknown keys are ignored, missing ones keep their values. Throws JsonError for anything malformed.
template <class T>
void FromJson(std::string_view text, T& value) {
    ReadValue(value, Json::Parse(text), ReadContext{});
}

/// Saved data, read to the field: a field that cannot be read, or whose key is repeated, keeps its value and is passed
/// to `unreadable`. Throws JsonError only for text that is not JSON, or not of the value's shape at all.
template <class T>
void FromJson(std::string_view text, T& value, const UnreadableField& unreadable) {
    ReadValue(value, Json::Parse(text, {}, Json::RepeatedKeys::Keep), ReadContext{.Unreadable = unreadable});
}

} // namespace Engine
