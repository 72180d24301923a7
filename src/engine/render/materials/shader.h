#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/materials/shader_properties.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The numbers are those that a material's blend properties hold.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha
};

/// A GLSL ES 3.00 program: the file `Shaders/<name>.glsl`. It is compiled when first drawn, once with `VERTEX` and once
/// with `FRAGMENT` defined, and with the material's keywords defined. Beyond GLSL the file may hold:
///
///     #include "Include/Sprite"            another file below Shaders/, once
///     #pragma blend SrcAlpha [MyDstMode]   two factors, each by name or from a property; without it: opaque
///     #pragma default _Color 1 1 1 1       a property's value where nothing sets it
///     #pragma animated [SWAY]              it changes with time, or does with that keyword
///
/// `DISTANT` is defined for a mesh that is neither close nor large, if the shader mentions it.
/// A shader that samples `_Backdrop` gets a copy of what has been drawn so far. See Shaders/Include for the inputs.
class Shader final : public Object {
public:
    /// A fixed factor, or the name of the property that holds one.
    struct BlendRule {
        BlendFactor Fixed = BlendFactor::One;
        std::string Property;
    };

    static constexpr std::string_view kDistantKeyword = "DISTANT";

    /// Null when there is no such shader.
    static Ref<Shader> Find(std::string_view name);

    /// Throws, naming file and line, for a missing include or a malformed pragma.
    explicit Shader(const std::string& file);

    const ShaderProperties& Defaults() const { return m_Defaults; }
    const BlendRule& SourceBlend() const { return m_SourceBlend; }
    const BlendRule& DestinationBlend() const { return m_DestinationBlend; }
    bool HasDistantVariant() const { return m_HasDistantVariant; }
    /// Whether a material with those keywords looks different in every frame.
    bool Animates(std::span<const std::string> keywords) const;

    /// Plain GLSL, with the includes in place.
    const std::string& Source() const { return m_Source; }
    /// "file:line" for a line of `Source`, counted from 1.
    std::string Locate(int line) const;

private:
    void Read(const std::string& file);
    /// False when the line is plain GLSL.
    bool ReadDirective(const std::string& line, const std::string& place);

    std::vector<std::string> m_Files;
    std::string m_Source;
    std::vector<std::string> m_Places;
    ShaderProperties m_Defaults;
    BlendRule m_SourceBlend{BlendFactor::One};
    BlendRule m_DestinationBlend{BlendFactor::Zero};
    bool m_HasDistantVariant = false;
    bool m_Animated = false;
    std::vector<std::string> m_AnimatedBy;
};

} // namespace Engine
