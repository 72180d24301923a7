#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Malformed JSON, or a value that its reader refuses. The message starts with the file and the line, where known.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value that keeps the order of an object's members and remembers where it was read.
class Json {
public:
    Json() = default;
    Json(bool value) : m_Value(value) {}
    template <std::integral Integer>
    Json(Integer value) : m_Value(static_cast<std::int64_t>(value)) {}
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
    Json(float value);
    Json(double value) : m_Value(value) {}
    Json(std::string value) : m_Value(std::move(value)) {}
    Json(std::string_view value) : m_Value(std::string(value)) {}
    Json(const char* value) : m_Value(std::string(value)) {}

    static Json MakeArray();
    static Json MakeObject();

    /// Whether an object may name a member twice. Saved data keeps both, so that its reader can leave that field out.
    enum class RepeatedKeys { Refuse, Keep };

    /// Allows comments and a leading byte-order mark; refuses unreasonable depth, and a repeated key unless told to
    /// keep it. `file` names the source in errors.
    static Json Parse(std::string_view text, std::string file = {}, RepeatedKeys repeatedKeys = RepeatedKeys::Refuse);
    /// On one line, without spaces.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_Value); }
    bool IsBool() const { return std::holds_alternative<bool>(m_Value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_Value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_Value); }
    bool IsString() const { return std::holds_alternative<std::string>(m_Value); }
    bool IsArray() const { return std::holds_alternative<ArrayTag>(m_Value); }
    bool IsObject() const { return std::holds_alternative<ObjectTag>(m_Value); }

    /// Each of these throws JsonError for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const std::vector<Json>& Elements() const;
    const std::vector<Json>& Members() const;

    /// The name under which this value stands in its object.
    const std::string& Key() const { return m_Key; }

    /// The member of that name, or null if there is none or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member of that name; throws JsonError if there is none.
    const Json& At(std::string_view key) const;

    /// Adds a member, or replaces one in its place. Returns the stored value.
    Json& Set(std::string key, Json value);
    /// Adds a member without looking for one of that key, which must be new, as the keys of a map are. Unlike `Set`,
    /// it takes the same time however many members the object has.
    Json& Add(std::string key, Json value);
    /// Removes a member and returns it; null if there was none.
    Json Take(std::string_view key);
    Json& Append(Json value);
    /// Becomes `value`, under the present key.
    void Replace(Json value);
    /// Takes the file and line of `from`, and keeps its key.
    void SetLocation(const Json& from);
    /// The elements or members, for editing in place; none for a plain value.
    std::vector<Json>& Children() { return m_Children; }

    /// Where the value was read, as the head of a message: "file:line: "key": ", or less of it where it is not known.
    std::string Place() const;
    /// The file that it was read from; empty where it is not known.
    std::string_view File() const { return m_File ? std::string_view(*m_File) : std::string_view(); }
    /// The file and line alone, as the head of a message: "file:line: ", or empty where they are not known.
    std::string Location() const;
    /// Throws a JsonError that names this value's place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct ArrayTag {};
    struct ObjectTag {};
    class Builder;

    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ArrayTag, ObjectTag> m_Value;
    std::vector<Json> m_Children;
    std::string m_Key;
    std::shared_ptr<const std::string> m_File;
    int m_Line = 0;
};

} // namespace Engine
