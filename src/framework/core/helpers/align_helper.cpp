/*
 * Arranges an object's child transforms in a grid. The ignored children are dropped first, and
 * each remaining index then gives a column and a row.
 */
#include "framework/core/helpers/align_helper.h"

#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"
#include "framework/core/extensions/list_extensions.h"

#include <algorithm>

using namespace Engine;

namespace Orvalis::Framework::Core::Helpers {

void AlignHelper::RefreshPosition() {
    if (!m_LayoutEnabled || m_ItemsWidth < 1)
        return;

    std::vector<Ref<Transform>> items = GetTransform()->Children();
    // Filtering before counting means that ignored children leave no gaps.
    std::erase_if(items, [this](const Ref<Transform>& item) { return IndexOf(m_IgnoreListTransforms, item) >= 0; });

    const int count = static_cast<int>(items.size());
    // Shifts the grid left by half the first row's span. With a spacing of 2 and three items in
    // rows of four, the offset is -2 and the items stand at -2, 0 and 2 from the start. A shorter
    // last row keeps this offset.
    const float offset = m_CenterX ? m_SpaceWidth * 0.5f * static_cast<float>(1 - std::min(count, m_ItemsWidth)) : 0;
    const Vector2 start(offset + m_StartX, m_StartY);
    for (int i = 0; i < count; ++i) {
        // In rows of three, index 5 falls in column 2 of row 1.
        const Vector2 cell(i % m_ItemsWidth, i / m_ItemsWidth);
        items[i]->SetLocalPosition(Vector3(start + cell * Vector2(m_SpaceWidth, m_SpaceHeight), 0));
    }
}

int AlignHelper::IndexOf(const std::vector<Ref<Transform>>& array, const Ref<Transform>& item) {
    return ArrayExtension::IndexOf(array, item);
}

void AlignHelper::Fields(FieldList& fields) {
    fields.Add("_IgnoreListTransforms", m_IgnoreListTransforms);
    fields.Add("_ItemsWidth", m_ItemsWidth);
    fields.Add("_SpaceWidth", m_SpaceWidth);
    fields.Add("_SpaceHeight", m_SpaceHeight);
    fields.Add("_StartX", m_StartX);
    fields.Add("_StartY", m_StartY);
    fields.Add("_Enabled", m_LayoutEnabled);
    fields.Add("_CenterX", m_CenterX);
}

} // namespace Orvalis::Framework::Core::Helpers
