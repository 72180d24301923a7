#include "framework/visuals/effects/material_effects.h"

#include "framework/visuals/materials/shared_material.h"

#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Orvalis::Framework::Visuals {
namespace {

using MaterialCore::SharedMaterial;

void SetAdditive(Material& material, bool additive) {
    BlendModeFast::SetBlendMode(material,
                                additive ? BlendModeFast::BlendMode::Additive : BlendModeFast::BlendMode::Alpha);
}

float Scroll(float offset, float speed, float delta, Vector2 zone) {
    offset += delta * speed;
    const bool passedLimit = (speed > 0 && offset > zone.x) || (speed < 0 && offset < zone.x);
    return passedLimit && zone.x != zone.y ? zone.y : offset;
}

} // namespace

void MaterialEffect::Refresh() {
    if (m_Material)
        WriteSettings(*m_Material);
}

void MaterialEffect::OnEnable() {
    UpdateInEditorCore::OnEnable();
    if (!std::exchange(m_Inicialized, true)) {
        m_Material = SharedMaterial::MakeMaterial(m_Shader);
        m_RendererWrapper.SetGameObject(GetGameObject());
    }
    m_RendererWrapper.SetMaterial(m_Material);
    Refresh();
}

void MaterialEffect::OnDestroy() {
    UpdateInEditorCore::OnDestroy();
    TakeOffMaterial();
    m_RendererWrapper = {};
}

void MaterialEffect::OnDisable() {
    UpdateInEditorCore::OnDisable();
    TakeOffMaterial();
}

void MaterialEffect::TakeOffMaterial() {
    if (m_Inicialized)
        m_RendererWrapper.SetMaterial(SharedMaterial::Instance().ALPHA);
}

void AlphaMaskBasic::Fields(FieldList& fields) {
    MaterialEffect::Fields(fields);
    fields.Add("_Mask", _Mask);
    fields.Add("_OffsetXSpeed", _OffsetXSpeed);
    fields.Add("_OffsetYSpeed", _OffsetYSpeed);
    fields.Add("_OffsetX", _OffsetX);
    fields.Add("_OffsetY", _OffsetY);
    fields.Add("_BlendModeAdd", _BlendModeAdd);
}

void AlphaMaskBasic::WriteSettings(Material& material) const {
    material.SetTexture("_MainTex2", _Mask);
    SetAdditive(material, _BlendModeAdd);
}

void AlphaMaskBasic::Advance(Material& material, float delta) {
    _OffsetX += _OffsetXSpeed * delta;
    _OffsetY += _OffsetYSpeed * delta;
    material.SetFloat("_OffestX", _OffsetX);
    material.SetFloat("_OffestY", _OffsetY);
}

void ClipRotation::Fields(FieldList& fields) {
    MaterialEffect::Fields(fields);
    fields.Add("_RotationSpeed", _RotationSpeed);
    fields.Add("_ClipY", _ClipY);
    fields.Add("_Rotation", _Rotation);
}

void ClipRotation::WriteSettings(Material& material) const {
    material.SetFloat("_ClipY", _ClipY);
}

void ClipRotation::Advance(Material& material, float delta) {
    _Rotation += delta * _RotationSpeed;
    material.SetFloat("_Rotation", _Rotation);
}

void InfiniteMove::Fields(FieldList& fields) {
    MaterialEffect::Fields(fields);
    fields.Add("_Mask", _Mask);
    fields.Add("_OffsetXSpeed", _OffsetXSpeed);
    fields.Add("_OffsetYSpeed", _OffsetYSpeed);
    fields.Add("_OffsetX", _OffsetX);
    fields.Add("_OffsetY", _OffsetY);
    fields.Add("_ScaleX", _ScaleX);
    fields.Add("_ScaleY", _ScaleY);
    fields.Add("_Brightness", _Brightness);
    fields.Add("ZoneY", ZoneY);
    fields.Add("ZoneX", ZoneX);
    fields.Add("_BlendModeAdd", _BlendModeAdd);
}

void InfiniteMove::WriteSettings(Material& material) const {
    material.SetKeyword(K_ALPHA_MASK, static_cast<bool>(_Mask));
    if (_Mask)
        material.SetTexture(_MainTex2, _Mask);
    SetAdditive(material, _BlendModeAdd);
}

void InfiniteMove::Advance(Material& material, float delta) {
    _OffsetX = Scroll(_OffsetX, _OffsetXSpeed, delta, ZoneX);
    _OffsetY = Scroll(_OffsetY, _OffsetYSpeed, delta, ZoneY);
    material.SetFloat(_BrightnessKey, _Brightness);
    material.SetTextureOffset(_MainTex, {_OffsetX, _OffsetY});
    material.SetTextureScale(_MainTex, {_ScaleX, _ScaleY});
}

} // namespace Orvalis::Framework::Visuals
