/*
 * Clamps a value to between 0 and 1 and mirrors it in the image's fill, also on enabling, so a
 * loaded 1.5 becomes 1.
 */
#include "engine/ui/controls/slider.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"

namespace Engine {

void Slider::Fields(FieldList& fields) {
    fields.Add("fill", m_Fill);
    fields.Add("value", m_Value);
}

void Slider::SetValue(float value) {
    m_Value = Clamp01(value);
    m_Fill->SetFillAmount(m_Value);
}

} // namespace Engine
