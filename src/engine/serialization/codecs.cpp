/*
 * Turns parsed JSON into engine values. A reader checks the shape that it is given and calls
 * Json::Fail on a mismatch, which throws with the place of the offending value. Readers of
 * compound values go through ReadValue for their parts, so a gradient's colours take the same
 * forms as a lone colour. An object is first created by the type registry, then named, then
 * filled; cloning follows the same order.
 */
#include "engine/serialization/codecs.h"

#include "engine/core/type_name.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/rect.h"
#include "engine/serialization/type_registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// The time of a curve's or a gradient's key, which must not lie before the previous one's.
float ReadKeyTime(const Json& key, float& previous) {
    // Both callers check the length of the key first, since front() needs an element.
    const float time = key.Elements().front().AsFloat();
    // Equal times pass: 0, 0.5, 0.5 is accepted, while 0.5 followed by 0.4 fails.
    if (time < previous)
        key.Fail("keys must be in order of time");
    return previous = time;
}

} // namespace

// Checks the range before the caller casts to its narrower type: for an 8-bit unsigned field 256
// fails here, where the cast alone would make it 0.
std::int64_t Detail::ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const std::int64_t value = json.AsInteger();
    if (value < min || value > max)
        json.Fail(fmt::format("expected a number from {} to {}", min, max));
    return value;
}

// Outside strict reading the number is taken as it stands, and is not compared with the
// enumerators.
int Detail::ReadEnum(const Json& json, std::span<const Enumerator> enumerators, const ReadContext& context) {
    if (!context.IsStrict) {
        int value = 0;
        ReadValue(value, json, context);
        return value;
    }

    // Gathered during the search, so that a failure can list the names. JSON that is not a text
    // matches none and ends in the same error.
    std::string names;
    for (const Enumerator& each : enumerators) {
        if (json.IsString() && json.AsString() == each.Name)
            return each.Value;
        names.append(names.empty() ? "" : ", ").append(each.Name);
    }
    json.Fail("expected one of: " + names);
}

// A single number fills each place: 2 read into three floats gives 2, 2, 2. A list must have
// exactly as many numbers as there are places.
void Detail::ReadFloats(const Json& json, std::span<float> values) {
    if (json.IsNumber()) {
        std::ranges::fill(values, json.AsFloat());
        return;
    }
    if (!json.IsArray() || json.Elements().size() != values.size())
        json.Fail(fmt::format("expected {} numbers", values.size()));
    std::ranges::transform(json.Elements(), values.begin(), &Json::AsFloat);
}

// FieldList skips null members, so a null gets here from places such as a list or map of
// references, where it gives an empty reference.
Object* Detail::ReadReference(const Json& json, const ReferenceType& type, const ReadContext& context) {
    if (json.IsNull())
        return nullptr;
    if (!context.Resolve)
        json.Fail("a reference is not possible here");
    return &context.Resolve(json, type);
}

std::shared_ptr<Object> ReadObject(const Json& json, const ReferenceType& type, const ReadContext& context,
                                   std::string name) {
    // A copy, because "type" has to be taken out: strict reading of a field list would refuse it
    // as an unknown field. The taken value keeps its file and line for the errors below.
    Json fields = json;
    const Json typeName = fields.Take("type");
    const auto object = typeName.IsNull() ? TypeRegistry::Create(type.Type) : TypeRegistry::Create(typeName.AsString());
    if (!object && typeName.IsNull())
        json.Fail("\"type\" is missing");
    if (!object)
        typeName.Fail("unknown type " + typeName.AsString());
    if (!type.Accepts(*object))
        typeName.Fail(fmt::format("{} is no {}", typeName.AsString(), TypeName(type.Type)));

    // Named before its fields are read, so code that runs during the reading already sees the
    // name.
    object->SetName(std::move(name));
    ReadValue(*object, fields, context);
    return object;
}

// References to objects in `copies` are redirected to their copies; with an empty map they still
// point at what the original points at. Objects held by shared_ptr fields are cloned in turn.
std::shared_ptr<Object> CloneObject(const Object& original, const CopyMap& copies) {
    const auto clone = TypeRegistry::CreateLike(original);
    clone->SetName(original.Name());
    CopyValue(*clone, original, copies);
    return clone;
}

void Codec<Vector2Int>::Read(Vector2Int& value, const Json& json, const ReadContext& context) {
    if (!json.IsArray() || json.Elements().size() != 2)
        json.Fail("expected 2 whole numbers");
    // A bad second number leaves x already changed. Saved data read with `Unreadable` avoids this,
    // as ReadWhole reads into a copy of the field.
    ReadValue(value.x, json.Elements()[0], context);
    ReadValue(value.y, json.Elements()[1], context);
}

void Codec<Quaternion>::Read(Quaternion& value, const Json& json, const ReadContext& context) {
    // Without this test a single number would pass as three equal angles, since ReadFloats spreads
    // it.
    if (!json.IsArray())
        json.Fail("expected 3 angles");
    Vector3 degrees;
    ReadValue(degrees, json, context);
    value = FromEuler(degrees);
}

void Codec<Color>::Read(Color& value, const Json& json, const ReadContext& context) {
    if (json.IsArray()) {
        // A list needs all four channels; three numbers fail in ReadFloats.
        Vector4 channels;
        ReadValue(channels, json, context);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const auto parsed = json.IsString() ? Color::Parse(json.AsString()) : std::nullopt;
    if (!parsed)
        json.Fail("expected a colour such as \"#FF8800\"");
    value = *parsed;
}

// Goes through the four-float reader, so a single 5 gives 5 for x, y, width and height alike.
void Codec<Rect>::Read(Rect& value, const Json& json, const ReadContext& context) {
    Vector4 numbers;
    ReadValue(numbers, json, context);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

// Works in two passes: Curve::Through makes keys from the points, then keys written with four
// numbers get their own slopes. In [[0, 0], [1, 2, 0, 0]] the first key keeps the slopes from
// Through and the second gets 0 and 0.
void Codec<Curve>::Read(Curve& value, const Json& json, const ReadContext&) {
    std::vector<Vector2> points;
    // The lowest float lets the first key have a negative time.
    float previous = std::numeric_limits<float>::lowest();
    for (const Json& key : json.Elements()) {
        if (key.Elements().size() != 2 && key.Elements().size() != 4)
            key.Fail("expected [time, value] or [time, value, inSlope, outSlope]");
        points.emplace_back(ReadKeyTime(key, previous), key.Elements()[1].AsFloat());
    }

    std::vector<Curve::Key> keys = Curve::Through(points).Keys();
    // Pairs keys[i] with the i-th element, so it relies on Through returning one key per point, in
    // order.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const auto& numbers = json.Elements()[i].Elements(); numbers.size() == 4) {
            keys[i].InSlope = numbers[2].AsFloat();
            keys[i].OutSlope = numbers[3].AsFloat();
        }
    }
    value = Curve(std::move(keys));
}

void Codec<Gradient>::Read(Gradient& value, const Json& json, const ReadContext& context) {
    std::vector<Gradient::Key> keys;
    float previous = std::numeric_limits<float>::lowest();
    for (const Json& key : json.Elements()) {
        if (key.Elements().size() != 2)
            key.Fail("expected [time, colour]");
        // The key is added with its time alone, and its colour is then read in place.
        keys.push_back({ReadKeyTime(key, previous)});
        ReadValue(keys.back().Value, key.Elements()[1], context);
    }
    value = Gradient(std::move(keys));
}

} // namespace Engine
