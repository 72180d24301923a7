#pragma once

#include "engine/math/math.h"
#include "engine/math/rect.h"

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

    /// How many refreshes of the monitor each frame waits for. With 0, `Time::TargetFrameRate` sets the pace.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    /// True while a window's GL context is current. Nothing may call GL otherwise.
    static bool CanDraw();
    static Vector2Int DrawableSize();
    /// The largest rectangle of the screen's shape that fits the drawable.
    static PixelRect Viewport();
    /// Real pixels per screen pixel.
    static float PixelScale();
    static Vector2 DrawableToScreen(Vector2 point);

    /// For the window and for tests. The drawable takes the screen's size.
    static void Configure(const DisplaySettings& settings);
    static void SetDrawableSize(Vector2Int size);
    static void SetCanDraw(bool canDraw);
};

} // namespace Engine
