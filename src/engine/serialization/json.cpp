/*
 * Parses text into a tree of Json values, gives checked access to it, edits it and writes it out.
 * Parse makes a Builder the receiver of the library's parser events: open containers wait on a
 * stack, a finished value joins the innermost one, and the outermost becomes the result. Parsed
 * values carry their key, file and line, from which Fail makes the place in an error. Dump
 * converts the tree to the library's own type first. Lists and objects both keep their contents in
 * m_Children, and a tag in m_Value tells them apart.
 */
#include "engine/serialization/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace Engine {
namespace {

using Library = nlohmann::ordered_json;

// The 129th open container fails. ToLibrary calls itself once per level, so this also bounds its
// use of the stack for parsed text.
constexpr std::size_t kMaxDepth = 128;

/// Walks a text for the parser, and counts the lines that it has left behind.
struct LineCounter {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* Position;
    // The parser works on its own copy of the iterator, so the count lies outside, in the Builder.
    int* Line;
    // Whether the character just passed was a line break. In "1\n2", passing the break only sets
    // this, and passing the 2 raises the line from 1 to 2.
    bool AfterBreak = false;

    reference operator*() const { return *Position; }
    bool operator==(const LineCounter& other) const { return Position == other.Position; }

    // The parser looks one character past a number, so a line break counts only once something follows it.
    LineCounter& operator++() {
        *Line += std::exchange(AfterBreak, *Position++ == '\n') ? 1 : 0;
        return *this;
    }
};

Library ToLibrary(const Json& json) {
    if (json.IsObject()) {
        // The library looks a key up member by member; so only a repeated key, which `Keep` lets in, is looked up.
        Library object = Library::object();
        std::unordered_set<std::string_view> keys;
        for (const Json& member : json.Members()) {
            // A repeated key keeps its first position and takes the last value: a: 1, b: 2, a: 3
            // is written as a: 3, b: 2.
            if (keys.insert(member.Key()).second)
                object.get_ref<Library::object_t&>().emplace_back(member.Key(), ToLibrary(member));
            else
                object[member.Key()] = ToLibrary(member);
        }
        return object;
    }
    if (json.IsArray()) {
        Library array = Library::array();
        for (const Json& element : json.Elements())
            array.push_back(ToLibrary(element));
        return array;
    }
    if (json.IsString())
        return json.AsString();
    // Whole numbers keep their own type, so 3 is written as 3 and the double 3.0 as 3.0.
    if (json.IsInteger())
        return json.AsInteger();
    if (json.IsNumber())
        return json.AsDouble();
    return json.IsBool() ? Library(json.AsBool()) : Library();
}

} // namespace

/// Receives the parser's events, under the names that the parser calls.
class Json::Builder {
public:
    Builder(std::string file, RepeatedKeys repeatedKeys)
        : m_File(file.empty() ? nullptr : std::make_shared<const std::string>(std::move(file))),
          m_RepeatedKeys(repeatedKeys) {}

    // Good for one call, since the result is moved out and the line count is not reset.
    Json Build(std::string_view text) {
        const LineCounter begin{std::to_address(text.begin()), &m_Line};
        const LineCounter end{std::to_address(text.end()), &m_Line};
        // The returned flag can be ignored, since parse_error throws. Text after the first value
        // is an error, and comments are skipped.
        Library::sax_parse(begin, end, this, Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
        return std::move(m_Result);
    }

    bool null() { return Close(Place({})); }
    bool boolean(bool value) { return Close(Place(value)); }
    bool number_integer(std::int64_t value) { return Close(Place(value)); }
    // The library reports whole numbers without a minus sign here, so an ordinary 5 arrives this
    // way. One above 9223372036854775807 does not fit the signed type and becomes a double, which
    // AsInteger then refuses.
    bool number_unsigned(std::uint64_t value) {
        return Close(Place(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value))));
    }
    bool number_float(double value, const std::string&) { return Close(Place(value)); }
    bool string(std::string& value) { return Close(Place(std::move(value))); }
    // Part of the interface that the parser requires; JSON text has no binary values.
    bool binary(Library::binary_t&) { return false; }
    // Held until Place gives it to the value that follows.
    bool key(std::string& key) {
        m_Key = std::move(key);
        return true;
    }
    bool start_object(std::size_t) { return Open(MakeObject()); }
    bool start_array(std::size_t) { return Open(MakeArray()); }
    bool end_object() { return CloseInnermost(); }
    bool end_array() { return CloseInnermost(); }
    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        // Cuts off the library's bracketed tag, which ends at the first "] ". The empty value
        // serves only to lend its file and line to the error.
        Place({}).Fail(message.substr(message.find("] ") + 2));
    }

private:
    Json Place(Json value) {
        // Taking the key also clears it: in {"a": [1]} the list gets "a", and the 1 inside gets
        // none.
        value.m_Key = std::exchange(m_Key, {});
        value.m_File = m_File;
        value.m_Line = m_Line;
        return value;
    }

    // The place is taken on opening, so a container has the line where it starts. m_OpenKeys grows
    // and shrinks with m_Open; the set of a list stays empty.
    bool Open(Json container) {
        m_Open.push_back(Place(std::move(container)));
        m_OpenKeys.emplace_back();
        if (m_Open.size() > kMaxDepth)
            m_Open.back().Fail("nested too deeply");
        return true;
    }

    bool CloseInnermost() {
        // Taken off the stack before Close, which then finds the parent on top.
        Json container = std::move(m_Open.back());
        m_Open.pop_back();
        m_OpenKeys.pop_back();
        return Close(std::move(container));
    }

    bool Close(Json value) {
        // With nothing open, this is the outermost value.
        if (m_Open.empty()) {
            m_Result = std::move(value);
            return true;
        }
        // Checked once the value is complete, so the error has the place of the second occurrence.
        // With `Keep` both members stay in the tree, for the reader to deal with.
        if (m_RepeatedKeys == RepeatedKeys::Refuse && m_Open.back().IsObject() &&
            !m_OpenKeys.back().insert(value.m_Key).second)
            value.Fail("repeated key");
        m_Open.back().m_Children.push_back(std::move(value));
        return true;
    }

    // Shared by the values of one text, which keep it alive after the Builder is gone. Null for an
    // empty name, and Location then gives nothing.
    std::shared_ptr<const std::string> m_File;
    RepeatedKeys m_RepeatedKeys;
    std::vector<Json> m_Open;
    /// The keys of each open object so far, so that a repeated one is found in a large object at once.
    std::vector<std::unordered_set<std::string>> m_OpenKeys;
    std::string m_Key;
    Json m_Result;
    int m_Line = 1;
};

// Goes through the shortest text that stands for the float: 0.1f becomes the double 0.1, where
// plain widening would be written as 0.10000000149011612.
Json::Json(float value) {
    const std::string shortest = fmt::to_string(value);
    // The plain conversion remains if from_chars finds no number.
    double widened = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    m_Value = widened;
}

// The tag alone marks a list, so an empty one still differs from null.
Json Json::MakeArray() {
    Json json;
    json.m_Value = ArrayTag{};
    return json;
}

Json Json::MakeObject() {
    Json json;
    json.m_Value = ObjectTag{};
    return json;
}

Json Json::Parse(std::string_view text, std::string file, RepeatedKeys repeatedKeys) {
    return Builder(std::move(file), repeatedKeys).Build(text);
}

std::string Json::Dump() const {
    // Gives one line without spaces, and replaces invalid UTF-8 instead of throwing. The library
    // writes infinity and NaN as null, which a field list skips on reading, so such a field keeps
    // the value it had.
    return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
    // Matches the stored type exactly, with no conversion between numbers.
    const T* value = std::get_if<T>(&m_Value);
    if (!value)
        Fail(fmt::format("expected {}", kind));
    return *value;
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

// Refuses 2.0 as well as 2.5, since the parser stores both as doubles.
std::int64_t Json::AsInteger() const {
    return Expect<std::int64_t>("a whole number");
}

double Json::AsDouble() const {
    // Integers are stored as their own type, so Expect<double> alone would refuse 3.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

float Json::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    // 1e39 is a finite double but becomes infinity as a float, and is refused here.
    if (!std::isfinite(value))
        Fail("the number is too large");
    return value;
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const std::vector<Json>& Json::Elements() const {
    // Throws for anything but a list, so callers can loop over the result without a test of their
    // own.
    Expect<ArrayTag>("a list");
    return m_Children;
}

const std::vector<Json>& Json::Members() const {
    Expect<ObjectTag>("an object");
    return m_Children;
}

// Gives null for a value that is not an object, rather than failing. Of repeated keys it finds the
// first.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject())
        return nullptr;
    const auto found = std::ranges::find(m_Children, key, &Json::m_Key);
    return found == m_Children.end() ? nullptr : &*found;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

Json& Json::Set(std::string key, Json value) {
    Expect<ObjectTag>("an object");
    // Looked up before the key is moved away. A replaced member keeps its position among the
    // others.
    Json* existing = Find(key);
    value.m_Key = std::move(key);
    return existing ? *existing = std::move(value) : m_Children.emplace_back(std::move(value));
}

// Does not look for an existing member, so the caller must know that the key is new, as the map
// writer does.
Json& Json::Add(std::string key, Json value) {
    Expect<ObjectTag>("an object");
    value.m_Key = std::move(key);
    return m_Children.emplace_back(std::move(value));
}

// A missing member and a null one look the same to the caller. The result keeps its key and place,
// so it can still report errors.
Json Json::Take(std::string_view key) {
    Json* member = Find(key);
    if (!member)
        return {};
    Json taken = std::move(*member);
    m_Children.erase(m_Children.begin() + (member - m_Children.data()));
    return taken;
}

Json& Json::Append(Json value) {
    Expect<ArrayTag>("a list");
    // An element taken from an object would otherwise show its old key in errors.
    value.m_Key.clear();
    return m_Children.emplace_back(std::move(value));
}

// Keeps the key of this value but takes over the place of the new one. As `value` is a separate
// object, it may come from this value's own children.
void Json::Replace(Json value) {
    value.m_Key = std::move(m_Key);
    *this = std::move(value);
}

// Changes this value alone; its children keep their places.
void Json::SetLocation(const Json& from) {
    m_File = from.m_File;
    m_Line = from.m_Line;
}

// Gives text such as: door.json:12: "m_Speed": with a space at the end. WithoutKey in
// field_list.cpp relies on the form of the key part.
std::string Json::Place() const {
    const std::string key = m_Key.empty() ? "" : fmt::format("\"{}\": ", m_Key);
    return Location() + key;
}

std::string Json::Location() const {
    return m_File ? fmt::format("{}:{}: ", *m_File, m_Line) : "";
}

// Always throws; callers count on not going on after it.
void Json::Fail(std::string_view problem) const {
    throw JsonError(fmt::format("{}{}", Place(), problem));
}

} // namespace Engine
