/*
 * Passes Alpha on to the renderer group only in an update where it differs from the last value
 * sent; the initial -1 makes the first update write.
 */
#include "framework/visuals/animators/alpha_group.h"

#include "engine/serialization/codecs.h"

#include <utility>

namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator {

void AlphaGroup::Fields(Engine::FieldList& fields) {
    UpdateInEditorCore::Fields(fields);
    fields.Add("Alpha", Alpha);
}

void AlphaGroup::OnUpdate() {
    if (std::exchange(m_LastAlphaValue, Alpha) != Alpha)
        m_RenrerWrapper.SetAlpha(Alpha);
}

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator
