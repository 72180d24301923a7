#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Orvalis::Framework::Core::Helpers {

/// Lays its object's children out in a grid, row by row, when asked.
class AlignHelper : public Engine::Component {
public:
    /// Inactive children take a place too. Does nothing while `_Enabled` is false or a row has no room.
    void RefreshPosition();

    /// The first index of the item, or -1.
    static int IndexOf(const std::vector<Engine::Ref<Engine::Transform>>& array,
                       const Engine::Ref<Engine::Transform>& item);

    void Fields(Engine::FieldList& fields) override;

private:
    std::vector<Engine::Ref<Engine::Transform>> m_IgnoreListTransforms;
    int m_ItemsWidth = 0;
    float m_SpaceWidth = 0;
    float m_SpaceHeight = 0;
    float m_StartX = 0;
    float m_StartY = 0;
    bool m_LayoutEnabled = false;
    bool m_CenterX = false;
};

} // namespace Orvalis::Framework::Core::Helpers
