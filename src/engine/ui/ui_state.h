#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine {

/// What an interface object inherits from its ancestors.
struct UiState {
    Matrix4 WorldToScreen;
    float ScreenScale = 1; ///< Screen pixels per unit of the root canvas.
    int SortOrder = 0;
    float Alpha = 1;
    std::optional<Rect> Clip; ///< On the screen.
    bool Visible = true;
    bool ReceivesPointer = true;
    bool Greyed = false;
};

/// A component that changes how its object and all descendants are drawn or hit.
class UiModifier : public Component {
public:
    /// Called whether or not the component is enabled.
    virtual void Modify(UiState& state) const = 0;
};

} // namespace Engine
