/*
 * Flattens the enabled root canvases into one list of graphics in drawing order, each with the
 * UiState in force for it. Collect walks each hierarchy depth first, passing the state by value so
 * that changes reach descendants but not siblings. Layout is rebuilt only when the summed
 * fingerprint of the roots differs from the stored one.
 */
#include "engine/ui/detail/canvas_list.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

#include <algorithm>

namespace Engine {

void CanvasList::UpdateLayout() {
    if (Fingerprint() == m_LaidOut)
        return;
    m_Roots.ForEach([](const Canvas& canvas) { Layout::Rebuild(*canvas.GetGameObject()); });
    // Taken again after the rebuild, since the layout itself may change what the fingerprint
    // covers.
    m_LaidOut = Fingerprint();
}

std::span<const CanvasList::Element> CanvasList::Elements() {
    m_Elements.clear();
    m_Roots.ForEach([this](const Canvas& canvas) {
        Collect(*canvas.GetGameObject(),
                {.WorldToScreen = canvas.WorldToScreen(), .ScreenScale = canvas.ScreenScale()});
    });

    const auto order = [](const Element& element) {
        // The index breaks ties, so equal orders keep hierarchy order without a stable sort: order
        // 0 at index 7 comes before order 1 at index 2.
        return std::pair(element.State.SortOrder, element.HierarchyIndex);
    };
    if (!std::ranges::is_sorted(m_Elements, {}, order))
        std::ranges::sort(m_Elements, {}, order);
    return m_Elements;
}

void CanvasList::Collect(const GameObject& object, UiState state) {
    const auto components = std::span(object.Components()).subspan(1);
    // All modifiers run before any graphic is recorded, so the order of components on an object
    // does not decide which graphics are affected.
    for (const auto& component : components) {
        if (const auto* modifier = dynamic_cast<const UiModifier*>(component.get()))
            modifier->Modify(state);
    }
    // Returning here leaves out the whole subtree, not just this object.
    if (!state.Visible)
        return;

    for (const auto& component : components) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled())
            continue;
        m_Elements.push_back({graphic, state, m_Elements.size()});
        // Only this element's copy loses the clip; the children still inherit it.
        if (!graphic->Maskable())
            m_Elements.back().State.Clip.reset();
    }
    for (const auto& child : object.GetTransform()->ChildObjects()) {
        if (child->IsActiveSelf())
            Collect(*child, state);
    }
}

std::size_t CanvasList::Fingerprint() {
    std::size_t sum = 0;
    m_Roots.ForEach([&sum](const Canvas& canvas) { sum += Layout::Fingerprint(*canvas.GetGameObject()); });
    return sum;
}

} // namespace Engine
