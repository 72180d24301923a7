/*
 * Keeps named values in four tables and renews a stamp whenever a setter really changes one. The
 * setters go through `Store`, which tells whether anything changed, and call `Touch` only then, so
 * that setting the same values in every frame leaves the stamps alone. Numbers are read back
 * through `FindNumbers`, which widens a float, colour or vector to a `Vector4`. Textures have a
 * table and a stamp of their own.
 */
#include "engine/render/materials/shader_properties.h"

#include "engine/serialization/codecs.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

constexpr std::string_view kTilingSuffix = "_ST";
const Vector4 kNoTiling(1, 1, 0, 0);

/// Outside `Global`, as serials are: materials are made on more than one thread.
std::atomic<std::uint64_t> lastStamp = 0;

/// Allocates only for a new name: most properties are set again in every frame. True if the value changed.
template <class Table, class T>
bool Store(Table& table, std::string_view name, const T& value) {
    const auto found = table.find(name);
    if (found == table.end()) {
        table.emplace(name, value);
        return true;
    }
    // An equal value must not count as a change, or pictures kept by their stamps would be drawn
    // again. A NaN equals nothing, itself included, so setting it to a float counts each time.
    if (found->second == value)
        return false;
    found->second = value;
    return true;
}

} // namespace

// The increment is atomic, so two threads asking at once still get different numbers. The first is
// 1.
std::uint64_t ShaderProperties::NewStamp() {
    return ++lastStamp;
}

void ShaderProperties::Fields(FieldList& fields) {
    fields.Add("floats", m_Floats);
    fields.Add("colors", m_Colors);
    fields.Add("vectors", m_Vectors);
    fields.Add("textures", m_Textures);
}

// Looks through the textures on each call. An entry that holds null fails the cast and does not
// count.
bool ShaderProperties::HoldsRenderTexture() const {
    return std::ranges::any_of(m_Textures, [](const auto& entry) {
        return dynamic_cast<const RenderTexture*>(entry.second.Get()) != nullptr;
    });
}

void ShaderProperties::SetFloat(std::string_view name, float value) {
    if (Store(m_Floats, name, value))
        Touch();
}

void ShaderProperties::SetColor(std::string_view name, const Color& value) {
    if (Store(m_Colors, name, value))
        Touch();
}

void ShaderProperties::SetVector(std::string_view name, const Vector4& value) {
    if (Store(m_Vectors, name, value))
        Touch();
}

void ShaderProperties::SetTexture(std::string_view name, Ref<Texture> texture) {
    if (Store(m_Textures, name, texture)) {
        Touch();
        // Comes after `Touch`, so that both stamps take the same new number; before it, this would
        // record the outdated one.
        m_TextureStamp = Stamp();
    }
}

void ShaderProperties::SetTextureScale(std::string_view name, Vector2 scale) {
    const std::string key = std::string(name).append(kTilingSuffix);
    // The present vector is read first, so that a new scale keeps the offset. Scale (2, 2) and
    // then offset (0.5, 0) for `_Main` leave `_Main_ST` at (2, 2, 0.5, 0).
    const Vector4 tiling = FindNumbers(key).value_or(kNoTiling);
    SetVector(key, {scale, tiling.z, tiling.w});
}

void ShaderProperties::SetTextureOffset(std::string_view name, Vector2 offset) {
    const std::string key = std::string(name).append(kTilingSuffix);
    const Vector4 tiling = FindNumbers(key).value_or(kNoTiling);
    SetVector(key, {tiling.x, tiling.y, offset});
}

Color ShaderProperties::GetColor(std::string_view name) const {
    const Vector4 numbers = GetVector(name);
    return {numbers.r, numbers.g, numbers.b, numbers.a};
}

Ref<Texture> ShaderProperties::GetTexture(std::string_view name) const {
    const auto found = m_Textures.find(name);
    return found == m_Textures.end() ? nullptr : found->second;
}

// A name held in more than one table reads as its float, then its colour, then its vector. A float
// fills all four components, so `GetFloat` finds it in x.
std::optional<Vector4> ShaderProperties::FindNumbers(std::string_view name) const {
    if (const auto found = m_Floats.find(name); found != m_Floats.end())
        return Vector4(found->second);
    if (const auto found = m_Colors.find(name); found != m_Colors.end())
        return found->second.ToVector();
    if (const auto found = m_Vectors.find(name); found != m_Vectors.end())
        return found->second;
    return std::nullopt;
}

} // namespace Engine
