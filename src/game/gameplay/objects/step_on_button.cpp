/*
 * Shows a plate as up or pressed by moving it and swapping its material.
 */
#include "game/gameplay/objects/step_on_button.h"

#include "engine/render/renderers/renderer.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Gameplay {

void StepOnButton::Fields(FieldList& fields) {
    fields.Add("m_Button", m_Button);
    fields.Add("m_Renderer", m_Renderer);
    fields.Add("m_OnOffPosition", m_OnOffPosition);
    fields.Add("m_OnMaterial", m_OnMaterial);
    fields.Add("m_OffMaterial", m_OffMaterial);
}

void StepOnButton::SetButton(bool pressed) {
    // The x of m_OnOffPosition is the raised height and y the pressed one; the plate's local x and
    // z become 0.
    m_Button->SetLocalPosition({0, pressed ? m_OnOffPosition.y : m_OnOffPosition.x, 0});
    m_Renderer->SetSharedMaterial(pressed ? m_OffMaterial : m_OnMaterial);
}

} // namespace Gameplay
