#pragma once

#include "engine/core/live_list.h"
#include "engine/ui/ui_state.h"

#include <span>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;

/// The enabled root canvases of the application.
class CanvasList {
public:
    struct Element {
        Graphic* Source;
        UiState State;
        std::size_t HierarchyIndex;
    };

    void Add(const Ref<Canvas>& canvas) { m_Roots.Add(canvas); }
    void Remove(const Ref<Canvas>& canvas) { m_Roots.Remove(canvas); }

    /// Lays the canvases out, unless nothing has changed since the last time.
    void UpdateLayout();

    /// The active graphics in drawing order. Valid until the next call or the next change of the scene.
    std::span<const Element> Elements();

private:
    void Collect(const GameObject& object, UiState state);
    std::size_t Fingerprint();

    LiveList<Canvas> m_Roots;
    std::vector<Element> m_Elements;
    std::size_t m_LaidOut = 0;
};

} // namespace Engine
