/*
 * Drives a moving shine on a dynamic material. SetAllValues settles which texture to use and
 * writes the steady settings, while UpdateProgress writes just the colour and the band's position.
 * Both go through a wrapper that remembers one material, so the settings have to be written again
 * whenever the dynamic material changes its own.
 */
#include "framework/visuals/animators/shiny_animator.h"

#include "engine/core/globals.h"
#include "engine/render/materials/material.h"
#include "engine/serialization/codecs.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator::Shiny {

void ShinySettings::Fields(FieldList& fields) {
    fields.Add("LightSize", LightSize);
    fields.Add("LightOnly", LightOnly);
    fields.Add("LightBump", LightBump);
    fields.Add("Intensity", Intensity);
}

void ShinyWrapper::SetSettings(const Ref<Engine::Material>& material, float lightSize, float intensity, float onlyLight,
                               float lightBump, const Color& colorShiny, const Vector4& textureCoord) {
    // Kept even when null: the other setters then do nothing instead of writing to the material
    // before it.
    m_Material = material;
    if (!m_Material)
        return;
    m_Material->SetFloat(LITESIZE, lightSize);
    m_Material->SetFloat(INTENSITY, intensity);
    m_Material->SetFloat(ONLYLIGHT, onlyLight);
    m_Material->SetFloat(LIGHTBUMP, lightBump);
    m_Material->SetVector(TEXCOORD_ATLAS, textureCoord);
    SetColorShiny(colorShiny);
}

void ShinyWrapper::SetTexture(const Ref<Texture>& texture) {
    if (m_Material)
        m_Material->SetTexture("_MainTex2", texture);
}

void ShinyWrapper::SetColorShiny(const Color& color) {
    if (m_Material)
        m_Material->SetColor(COLORSHINY, color);
}

void ShinyWrapper::SetDistortion(float distortion) {
    if (m_Material)
        m_Material->SetFloat(DISTORTION, distortion);
}

void ShinyAnimator::Fields(FieldList& fields) {
    TimeAnimatorEngine::Fields(fields);
    fields.Add("_ShinyType", _ShinyType);
    fields.Add("ShinyTexture", ShinyTexture);
    fields.Add("ShinyMove", ShinyMove);
    fields.Add("ShinyColor", ShinyColor);
    fields.Add("Settings", Settings);
}

void ShinyAnimator::Init() {
    // Until a dynamic material is found, each call looks for it again; after that, Init does
    // nothing.
    if (m_DynamicMaterial)
        return;
    m_DynamicMaterial = GetComponent<DynamicMaterial>();
    SetAllValues();
}

void ShinyAnimator::SetAllValues() {
    // Done before the check, so that the type and texture fields are settled even without a
    // dynamic material.
    ChooseTexture();
    if (!m_DynamicMaterial)
        return;
    m_ShinyWrapper.SetSettings(m_DynamicMaterial->GetMaterial(), Settings.LightSize, Settings.Intensity,
                               Settings.LightOnly, Settings.LightBump, ShinyColor.Evaluate(m_ProgressValue),
                               m_DynamicMaterial->GetRendererWrapper().GetTextureCoords());
    m_ShinyWrapper.SetTexture(ShinyTexture);
}

void ShinyAnimator::OnEnable() {
    TimeAnimatorEngine::OnEnable();
    Init();
    // On a later enabling Init returns early, so this call is what brings in settings changed in
    // the meantime.
    SetAllValues();
}

void ShinyAnimator::UpdateProgress(float progressValue, bool turnOff) {
    if (!m_DynamicMaterial)
        return;
    if (turnOff)
        return m_DynamicMaterial->SetShiny(false);

    // The material that shows the shine arrives with the dynamic material's next update, and then needs the settings.
    if (std::string code = m_DynamicMaterial->GetRendererWrapper().GetHasCodeWraper(); code != m_LastCodeWraper) {
        // Remembered first, so that the settings are written once per change of code and not on
        // every update.
        m_LastCodeWraper = std::move(code);
        SetAllValues();
    }
    m_DynamicMaterial->SetShiny(true);
    m_ShinyWrapper.SetColorShiny(ShinyColor.Evaluate(progressValue));
    // With the default ShinyMove the value falls from 1.18 to 0, and is 0.59 at half progress.
    m_ShinyWrapper.SetDistortion(Lerp(ShinyMove.x, ShinyMove.y, progressValue));
}

// Keeps type and texture in step. If the type is LEFT and the field holds the CLASSIC texture, the
// field becomes LEFT. If a texture of one's own is put in, the type becomes CUSTOM and the texture
// is remembered. Choosing TOP later replaces it with the built-in one, and going back to CUSTOM
// restores it.
void ShinyAnimator::ChooseTexture() {
    const bool isBuiltIn = ShinyShared::Instance().IsInDatabase(ShinyTexture);
    // An empty field counts as the remembered texture only while none is remembered.
    if (_ShinyType != ShinyType::CUSTOM && (isBuiltIn || ShinyTexture == CustomTexture)) {
        ShinyTexture = ShinyShared::Instance().GetTexture(_ShinyType);
        return;
    }
    _ShinyType = ShinyType::CUSTOM;
    // A built-in texture must not overwrite the remembered one, which the field takes back below.
    if (!isBuiltIn)
        CustomTexture = ShinyTexture;
    ShinyTexture = CustomTexture;
}

const ShinyShared& ShinyShared::Instance() {
    return Global<ShinyShared>();
}

const Ref<Texture>& ShinyShared::GetTexture(ShinyAnimator::ShinyType type) const {
    switch (type) {
    case ShinyAnimator::ShinyType::CLASSIC:
        return CLASSIC;
    case ShinyAnimator::ShinyType::LEFT:
        return LEFT;
    case ShinyAnimator::ShinyType::TOP:
        return TOP;
    default:
        return CENTER;
    }
}

bool ShinyShared::IsInDatabase(const Ref<Texture>& texture) const {
    // The first test keeps an empty field from matching a built-in texture that is itself null.
    return texture && (texture == CLASSIC || texture == LEFT || texture == TOP || texture == CENTER);
}

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator::Shiny
