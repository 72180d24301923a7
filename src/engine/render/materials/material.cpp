/*
 * Decides where each value that a material draws with comes from: its own value wins, and the
 * shader fills the gap. `Blend` and `FloatOrDefault` both follow that order. Once the fields are
 * read, `OnAfterDeserialize` refuses numbers that `Blend` would otherwise cast to a factor
 * unchecked.
 */
#include "engine/render/materials/material.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/launch_failure.h"
#include "engine/core/log.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace Engine {
namespace {

struct BuiltInMaterials {
    std::map<BuiltInMaterial, Ref<Material>> Loaded;
};

} // namespace

void BlendFactors::Fields(FieldList& fields) {
    fields.Add("source", Source);
    fields.Add("destination", Destination);
}

Material::Material(Ref<Shader> shader) : m_Shader(std::move(shader)) {}

const Ref<Material>& Material::BuiltIn(BuiltInMaterial which) {
    // The first request inserts an empty entry, so a load that throws leaves it empty. Entries of
    // a map stay in place, which keeps the returned reference good while others are added.
    Ref<Material>& material = Global<BuiltInMaterials>().Loaded[which];
    if (material)
        return material;
    try {
        material = Assets::Load<Material>(std::string("Materials/").append(EnumName(which)));
    } catch (...) {
        // Nothing could be drawn in its place.
        EndLaunch(Describe(std::current_exception()));
        throw;
    }
    return material;
}

void Material::Fields(FieldList& fields) {
    fields.Add("shader", m_Shader);
    fields.Add("keywords", m_Keywords);
    fields.Add("blend", m_Blend);
    fields.Add("stencil", m_Stencil);
    ShaderProperties::Fields(fields);
}

void Material::OnAfterDeserialize() {
    // In both cases `Blend` reads no property, so there is nothing to check.
    if (m_Blend || !m_Shader)
        return;
    const auto last = static_cast<float>(BlendFactor::OneMinusSrcAlpha);
    for (const Shader::BlendRule* rule : {&m_Shader->SourceBlend(), &m_Shader->DestinationBlend()}) {
        if (rule->Property.empty())
            continue;
        const float factor = FloatOrDefault(rule->Property);
        // Negated so that NaN, which fails every comparison, is refused too. 2.5 fails as well,
        // since it rounds to 3.
        if (!(factor >= 0 && factor <= last && factor == std::round(factor)))
            throw std::invalid_argument(fmt::format(
                "\"{}\" is a blend factor of the shader: a whole number from 0 to {}", rule->Property, last));
    }
}

std::shared_ptr<Material> Material::Clone() const {
    return std::static_pointer_cast<Material>(CloneObject(*this));
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::count(m_Keywords, keyword) != 0;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // Removing it first keeps a keyword from being listed twice. With A and C enabled, B goes in
    // before C; one greater than all others goes to the end.
    std::erase(m_Keywords, keyword);
    // Kept in order, so that equal sets share one compiled program.
    if (enabled)
        m_Keywords.emplace(std::ranges::find_if(m_Keywords, [&](const auto& other) { return other > keyword; }),
                           keyword);
    Touch();
}

// Own factors replace both of the shader's. Otherwise each side is settled separately, so one may
// be fixed while the other follows a property.
BlendFactors Material::Blend() const {
    if (m_Blend || !m_Shader)
        return m_Blend.value_or(BlendFactors{});
    const auto factor = [&](const Shader::BlendRule& rule) {
        return rule.Property.empty() ? rule.Fixed : static_cast<BlendFactor>(RoundToInt(FloatOrDefault(rule.Property)));
    };
    return {factor(m_Shader->SourceBlend()), factor(m_Shader->DestinationBlend())};
}

float Material::FloatOrDefault(std::string_view name) const {
    if (const auto own = FindNumbers(name))
        return own->x;
    return m_Shader ? m_Shader->Defaults().GetFloat(name) : 0;
}

// `QuadsOf` copies this into its quads, and an animated quad never equals its predecessor, so its
// area is drawn again.
bool Material::IsAnimated() const {
    return (m_Shader && m_Shader->Animates(m_Keywords)) || HoldsRenderTexture();
}

} // namespace Engine
