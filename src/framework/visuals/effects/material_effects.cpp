/*
 * Runs material effects on a shared life cycle. The base class creates the material on the first
 * enabling, puts it on at each enabling and swaps it for a shared one on disabling or destruction.
 * Subclasses supply WriteSettings for the steady values and Advance for each frame's movement.
 * Advance needs the material, so an update must not come before the first enabling.
 */
#include "framework/visuals/effects/material_effects.h"

#include "engine/serialization/codecs.h"
#include "framework/visuals/materials/shared_material.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Visuals {
namespace {

using BlendModeFast::BlendMode;
using MaterialCore::SharedMaterial;

// With a speed of 0.5 and a zone of (1, 0), an offset of 1.02 becomes 0; the excess of 0.02 is
// dropped. A negative speed tests the other side, and a speed of 0 never jumps.
float KeepInZone(float offset, float speed, Vector2 zone) {
    const bool passedLimit = (speed > 0 && offset > zone.x) || (speed < 0 && offset < zone.x);
    return passedLimit && zone.x != zone.y ? zone.y : offset;
}

} // namespace

void MaterialEffect::Refresh() {
    // Before the first enabling there is no material; OnEnable writes the settings then.
    if (m_Material)
        WriteSettings(*m_Material);
}

void MaterialEffect::OnEnable() {
    UpdateInEditorCore::OnEnable();
    // One material serves all later enablings, so only its first creation is guarded.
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
    // An effect that was never enabled has put nothing on, and its wrapper has not been given an
    // object.
    if (m_Inicialized)
        m_RendererWrapper.SetMaterial(SharedMaterial::Instance().ALPHA);
}

void ScrollingEffect::Fields(FieldList& fields) {
    MaterialEffect::Fields(fields);
    fields.Add("_Mask", _Mask);
    fields.Add("_OffsetXSpeed", _OffsetXSpeed);
    fields.Add("_OffsetYSpeed", _OffsetYSpeed);
    fields.Add("_OffsetX", _OffsetX);
    fields.Add("_OffsetY", _OffsetY);
    fields.Add("_BlendModeAdd", _BlendModeAdd);
}

void ScrollingEffect::WriteSettings(Material& material) const {
    material.SetTexture("_MainTex2", _Mask);
    BlendModeFast::SetBlendMode(material, _BlendModeAdd ? BlendMode::Additive : BlendMode::Alpha);
}

// Only moves the offsets; each subclass writes them to the material under its own property names.
void ScrollingEffect::Advance(Material&, float delta) {
    _OffsetX += _OffsetXSpeed * delta;
    _OffsetY += _OffsetYSpeed * delta;
}

void AlphaMaskBasic::Advance(Material& material, float delta) {
    // The offsets move first, so that this frame already shows the new position.
    ScrollingEffect::Advance(material, delta);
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
    // At 90 degrees per second, a frame of 0.5 seconds adds 45.
    _Rotation += delta * _RotationSpeed;
    material.SetFloat("_Rotation", _Rotation);
}

void InfiniteMove::Fields(FieldList& fields) {
    ScrollingEffect::Fields(fields);
    fields.Add("_ScaleX", _ScaleX);
    fields.Add("_ScaleY", _ScaleY);
    fields.Add("_Brightness", _Brightness);
    fields.Add("ZoneY", ZoneY);
    fields.Add("ZoneX", ZoneX);
}

void InfiniteMove::WriteSettings(Material& material) const {
    ScrollingEffect::WriteSettings(material);
    // Without a mask the keyword is switched off, and setting or removing one later takes a
    // Refresh.
    material.SetKeyword(K_ALPHA_MASK, static_cast<bool>(_Mask));
}

void InfiniteMove::Advance(Material& material, float delta) {
    ScrollingEffect::Advance(material, delta);
    // Wrapped after moving and before writing, so that the material does not get an offset beyond
    // the limit of an active zone.
    _OffsetX = KeepInZone(_OffsetX, _OffsetXSpeed, ZoneX);
    _OffsetY = KeepInZone(_OffsetY, _OffsetYSpeed, ZoneY);
    // Brightness and scale are written every frame, so changes to them show without a Refresh.
    material.SetFloat(_BrightnessKey, _Brightness);
    material.SetTextureOffset(_MainTex, {_OffsetX, _OffsetY});
    material.SetTextureScale(_MainTex, {_ScaleX, _ScaleY});
}

} // namespace Orvalis::Framework::Visuals
