#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/textures/texture.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class FieldList;

/// Values for a shader's uniforms, by name. A uniform takes its value from the material, else from
/// `Graphics::Globals`, else from the shader's defaults; without any it is zero, or a white texture.
class ShaderProperties {
public:
    void Fields(FieldList& fields);

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, const Color& value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetTexture(std::string_view name, Ref<Texture> texture);
    /// These two share the vector `<name>_ST`: scale in xy, offset in zw.
    void SetTextureScale(std::string_view name, Vector2 scale);
    void SetTextureOffset(std::string_view name, Vector2 offset);

    /// Zero or null when the name is not set.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const { return FindNumbers(name).value_or(Vector4(0)); }
    Ref<Texture> GetTexture(std::string_view name) const;

    /// A float, colour or vector.
    std::optional<Vector4> FindNumbers(std::string_view name) const;

    /// Changes with every change of a value. No two sets of properties of one application share a stamp, so that a
    /// picture may be kept for as long as what it shows keeps its stamps.
    std::uint64_t Stamp() const { return m_Stamp; }
    /// The same, for the textures alone.
    std::uint64_t TextureStamp() const { return m_TextureStamp; }
    /// Whether one of its textures is drawn into, and so may change in any frame while the stamps stay.
    bool HoldsRenderTexture() const;

protected:
    void Touch() { m_Stamp = NewStamp(); }

private:
    static std::uint64_t NewStamp();

    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Table<float> m_Floats;
    Table<Color> m_Colors;
    Table<Vector4> m_Vectors;
    Table<Ref<Texture>> m_Textures;
    std::uint64_t m_Stamp = NewStamp();
    std::uint64_t m_TextureStamp = m_Stamp;
};

} // namespace Engine
