#include "engine/render/materials/shader_properties.h"

#include "engine/serialization/codecs.h"

namespace Engine {
namespace {

constexpr std::string_view kTilingSuffix = "_ST";
const Vector4 kNoTiling(1, 1, 0, 0);

/// Allocates only for a new name: most properties are set again in every frame.
template <class Table, class T>
void Store(Table& table, std::string_view name, const T& value) {
    if (const auto found = table.find(name); found != table.end())
        found->second = value;
    else
        table.emplace(name, value);
}

} // namespace

void ShaderProperties::Fields(FieldList& fields) {
    fields.Add("floats", m_Floats);
    fields.Add("colors", m_Colors);
    fields.Add("vectors", m_Vectors);
    fields.Add("textures", m_Textures);
}

void ShaderProperties::SetFloat(std::string_view name, float value) {
    Store(m_Floats, name, value);
}

void ShaderProperties::SetColor(std::string_view name, const Color& value) {
    Store(m_Colors, name, value);
}

void ShaderProperties::SetVector(std::string_view name, const Vector4& value) {
    Store(m_Vectors, name, value);
}

void ShaderProperties::SetTexture(std::string_view name, Ref<Texture> texture) {
    Store(m_Textures, name, texture);
}

void ShaderProperties::SetTextureScale(std::string_view name, Vector2 scale) {
    const std::string key = std::string(name).append(kTilingSuffix);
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
