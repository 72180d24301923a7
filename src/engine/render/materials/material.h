#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/materials/shader.h"
#include "engine/render/materials/shader_properties.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Cuts one picture out of another. The marks last until the end of the frame.
enum class StencilMode {
    Off,
    Mark,   ///< Draws nothing, but marks its pixels. With the keyword `ALPHA_CLIP`, only the opaque ones.
    Outside ///< Draws only where nothing is marked.
};

/// The assets `Materials/<name>` that the engine draws with where nothing names a material.
enum class BuiltInMaterial { Lit, Sprite, Sky, BlobShadow };

struct BlendFactors {
    BlendFactor Source = BlendFactor::One;
    BlendFactor Destination = BlendFactor::Zero;

    void Fields(FieldList& fields);
    bool IsOpaque() const { return Source == BlendFactor::One && Destination == BlendFactor::Zero; }
};

/// A shader with values for its properties. One made by code belongs to its maker, who keeps the `shared_ptr`.
///
///     {"type": "Material", "shader": "@Shaders/Sprites/Default", "keywords": ["ALPHA_CLIP"],
///      "floats": {…}, "colors": {"_Color": "#FF0000"}, "vectors": {…}, "textures": {"_MainTex": "@Sprites/Star"},
///      "blend": {"source": "SrcAlpha", "destination": "One"}, "stencil": "Mark"}
///
/// Without a shader it draws nothing.
class Material : public Object, public ShaderProperties {
public:
    explicit Material(Ref<Shader> shader = {});

    /// One that is missing or cannot be read ends the launch with its error, which is then thrown.
    static const Ref<Material>& BuiltIn(BuiltInMaterial which);

    void Fields(FieldList& fields) override;
    /// Refuses a blend factor that the shader takes from a property which holds no factor's number.
    void OnAfterDeserialize() override;
    std::shared_ptr<Material> Clone() const;

    const Ref<Shader>& GetShader() const { return m_Shader; }
    void SetShader(Ref<Shader> shader) {
        m_Shader = std::move(shader);
        Touch();
    }

    const std::vector<std::string>& Keywords() const { return m_Keywords; }
    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

    /// The material's own factors, else the shader's.
    BlendFactors Blend() const;
    StencilMode Stencil() const { return m_Stencil; }

    /// The material's own value, else the shader's default, else zero.
    float FloatOrDefault(std::string_view name) const;
    /// Whether it may look different in every frame: the shader's `#pragma animated` says so, or one of its textures is
    /// drawn into.
    bool IsAnimated() const;

private:
    Ref<Shader> m_Shader;
    std::vector<std::string> m_Keywords;
    std::optional<BlendFactors> m_Blend;
    StencilMode m_Stencil = StencilMode::Off;
};

} // namespace Engine
