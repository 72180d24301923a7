#pragma once

#include "engine/core/math.h"
#include "engine/core/rect.h"

#include <optional>

namespace Engine {

/// A rectangle of real pixels, measured from the bottom left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

struct DisplaySettings {
    int Width = 540;
    int Height = 960;
    float Dpi = 160.0f;
    std::optional<Rect> SafeArea; ///< The whole screen when empty.
    int Samples = 0;              ///< Samples per pixel for smooth edges; 0 turns multisampling off.
};

/// The screen as the game sees it, and the real surface that shows it.
///
/// The screen's size is fixed at launch; layout and input use its coordinates, from the bottom left. The drawable is
/// the window's surface and follows every resize: the picture fills the viewport, centred in it.
class Display {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    static float Dpi();
    static Rect SafeArea();
    static int Samples();

    /// True while a window's GL context is current. Nothing may call GL otherwise.
    static bool CanDraw();
    static glm::ivec2 DrawableSize();
    /// The largest rectangle of the screen's shape that fits the drawable.
    static PixelRect Viewport();
    /// Real pixels per screen pixel.
    static float PixelScale();
    static Vector2 DrawableToScreen(Vector2 point);

    /// For the window and for tests. The drawable takes the screen's size.
    static void Configure(const DisplaySettings& settings);
    static void SetDrawableSize(glm::ivec2 size);
    static void SetCanDraw(bool canDraw);
};

} // namespace Engine
