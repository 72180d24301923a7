/*
 * Turns pointer events into a pressed look and a click event. Every change of the look goes
 * through SetSunk, which remembers the face's pose on the way down and restores it on release, on
 * disabling, or when the button stops being interactable.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"

namespace Engine {

void Button::Fields(FieldList& fields) {
    fields.Add("interactable", m_Interactable);
    fields.Add("image", m_Image);
    fields.Add("face", m_Face);
    fields.Add("highlight", m_Highlight);
    fields.Add("sinkDepth", m_SinkDepth);
    fields.Add("pressedScale", m_PressedScale);
    fields.Add("greyWhenDisabled", m_GreyWhenDisabled);
}

void Button::Modify(UiState& state) const {
    state.Greyed = state.Greyed || (!m_Interactable && m_GreyWhenDisabled);
}

void Button::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    // A button made non-interactable while held rises at once; making it interactable never sinks
    // it.
    SetSunk(m_Sunk && interactable);
    ShowHighlight();
}

Ref<Image> Button::GetImage() const {
    return m_Image ? m_Image : GetComponent<Image>();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (m_Interactable)
        OnClick.Raise();
}

void Button::SetSunk(bool sunk) {
    // Repeated calls must stop here: storing the pose of a face already sunk would make that its
    // rest pose, and it would creep further with each press.
    if (sunk == m_Sunk || !m_Face)
        return;
    m_Sunk = sunk;
    if (sunk) {
        m_RestPosition = m_Face->AnchoredPosition();
        m_RestScale = m_Face->LocalScale();
    }
    m_Face->SetAnchoredPosition(m_RestPosition - Vector2(0, sunk ? m_SinkDepth : 0));
    m_Face->SetLocalScale(m_RestScale * (sunk ? m_PressedScale : 1));
}

void Button::ShowHighlight() {
    if (m_Highlight)
        m_Highlight->SetActive(m_Interactable);
}

} // namespace Engine
