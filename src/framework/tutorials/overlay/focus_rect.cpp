/*
 * Stores a rectangle as centre and size and tests points against its bounds.
 */
#include "framework/tutorials/overlay/focus_rect.h"

#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Orvalis::Framework::Tutorials::GraphicOverlay {

void FocusRect::Fields(FieldList& fields) {
    fields.Add("Center", Center);
    fields.Add("Size", Size);
}

// A negative size contains no point, as `Min` then exceeds `Max`.
bool FocusRect::Contains(Vector2 point) const {
    return Min().x <= point.x && point.x <= Max().x && Min().y <= point.y && point.y <= Max().y;
}

} // namespace Orvalis::Framework::Tutorials::GraphicOverlay
