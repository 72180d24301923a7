/*
 * Plays a list of sprites as a frame animation on a renderer. The play position is a float counted
 * in frames, which OnUpdate advances by time and rounds down to an index. A sprite is set only
 * when that index changes. TryInit has to create the renderer wrapper first; until then, requests
 * to show a frame are ignored, though the play position still moves.
 */
#include "framework/visuals/effects/sprite_sheet.h"

#include "engine/render/textures/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "framework/animation/animation_random.h"
#include "framework/visuals/materials/dynamic_material.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Visuals {

void SpriteSheet::Fields(FieldList& fields) {
    UpdateInEditorCore::Fields(fields);
    fields.Add("m_Sprites", m_Sprites);
    fields.Add("_Fps", _Fps);
    fields.Add("_Loop", _Loop);
    fields.Add("_EndFrameDisable", _EndFrameDisable);
    fields.Add("_EndFrameSetActiveFalse", _EndFrameSetActiveFalse);
    fields.Add("_StartFrame", _StartFrame);
    fields.Add("AutoStart", AutoStart);
}

void SpriteSheet::TryInit() {
    if (m_renderer)
        return;
    m_renderer.emplace(GetGameObject());
    m_DynamicMaterial = GetComponent<DynamicMaterial::DynamicMaterial>();
}

bool SpriteSheet::IsSpriteRendererReady() const {
    return m_renderer && !m_Sprites.empty() && m_renderer->IsRendererSupport();
}

void SpriteSheet::SetExactFrame(int frame) {
    if (frame < 0 || frame >= FrameCount() || !IsSpriteRendererReady())
        return;
    m_renderer->SetSprite(m_Sprites[frame]);
    // An inactive dynamic material is left out, since it gives the renderer its default material
    // back when it is disabled.
    if (m_DynamicMaterial && m_DynamicMaterial->IsActiveAndEnabled())
        m_renderer->SetMaterial(m_DynamicMaterial->GetMaterial());
}

void SpriteSheet::SetFrame() {
    if (_StartFrame < 0)
        GotoAndPlayRandom();
    else
        GotoAndPlay(_StartFrame);
}

void SpriteSheet::GotoAndPlay(int frame) {
    m_Completed = false;
    m_CurrentTime = static_cast<float>(frame);
    // No frame has index -1, so the next update draws its frame even if the index is the same as
    // before.
    m_lastIndex = -1;
    SetExactFrame(frame);
}

void SpriteSheet::GotoAndPlayRandom() {
    GotoAndPlay(Animation::AnimationRandom().Range(0, FrameCount()));
}

void SpriteSheet::Start() {
    TryInit();
    // A negative start frame shows nothing here, and the first update draws the current play
    // position instead.
    SetExactFrame(_StartFrame);
}

void SpriteSheet::OnUpdate() {
    if (m_Completed || !IsSpriteRendererReady())
        return;
    // At 30 frames per second, a delta of 0.1 seconds advances by 3 frames, so slow updates skip
    // sprites.
    m_CurrentTime += GetDeltaTime() * static_cast<float>(_Fps);
    int index = static_cast<int>(m_CurrentTime);
    if (index >= FrameCount() && _Loop) {
        // The overshoot is dropped: with 10 frames, a position of 10.4 becomes 0, not 0.4.
        index = 0;
        m_CurrentTime = 0;
    } else if (index >= FrameCount()) {
        m_Completed = true;
        if (_EndFrameSetActiveFalse)
            GetGameObject()->SetActive(false);
        // Returning here keeps the last frame from being drawn over the cleared sprite.
        if (_EndFrameDisable)
            return m_renderer->SetSprite(nullptr);
        index = FrameCount() - 1;
    }
    if (std::exchange(m_lastIndex, index) != index)
        SetExactFrame(index);
}

void SpriteSheet::OnEnable() {
    UpdateInEditorCore::OnEnable();
    if (AutoStart)
        SetFrame();
}

void SpriteSheet::OnDisable() {
    UpdateInEditorCore::OnDisable();
    if (AutoStart)
        SetFrame();
}

} // namespace Orvalis::Framework::Visuals
