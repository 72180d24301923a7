#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

#include <span>
#include <string>

namespace Engine {

class DrawList;

/// A box with a border and centred bold text. Measures are in screen pixels.
struct DebugLabelStyle {
    float FontSize = 18;
    float TopPadding = 10;
    float Border = 2;
    Color TextColor{1.0f, 0.92f, 0.016f, 1.0f};
    Color BorderColor{1.0f, 0.92f, 0.016f, 1.0f};
    Color Background{0.0f, 0.0f, 0.0f, 0.7f};
};

struct DebugLabel {
    std::string Text;
    Vector2 Size;
    float Indent = 0; ///< From the left edge of the screen.
    DebugLabelStyle Style;
};

/// Immediate-mode labels along the top of the screen, drawn over everything else.
namespace DebugOverlay {

/// Shows the label in this frame only: call it from `Update` or `LateUpdate` for as long as it should stay.
void Label(DebugLabel label);
/// The labels of the current frame, or of the last one between frames.
std::span<const DebugLabel> Labels();

// The frame calls these.
void Clear();
void Draw(DrawList& list);

} // namespace DebugOverlay

} // namespace Engine
