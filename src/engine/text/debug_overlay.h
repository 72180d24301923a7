#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

#include <span>
#include <string>

namespace Engine {

/// A box with a border and centred bold text. Measures are in screen pixels.
struct DebugLabelStyle {
    float FontSize = 18.0f;
    float TopPadding = 10.0f;
    float Border = 2.0f;
    Color TextColor{1.0f, 0.92f, 0.016f, 1.0f};
    Color BorderColor{1.0f, 0.92f, 0.016f, 1.0f};
    Color Background{0.0f, 0.0f, 0.0f, 0.7f};
};

struct DebugLabel {
    std::string Text;
    Vector2 Size{0.0f};
    float Indent = 0.0f; ///< From the left edge of the screen.
    DebugLabelStyle Style;
};

/// Immediate-mode labels along the top of the screen, drawn over everything else.
class DebugOverlay {
public:
    /// Shows the label in this frame only: call it from `Update` or `LateUpdate` for as long as it should stay.
    static void Label(DebugLabel label);
    /// The labels of the current frame, or of the last one between frames.
    static std::span<const DebugLabel> Labels();
};

/// Adds the drawing of the labels.
void InstallDebugOverlay();

} // namespace Engine
