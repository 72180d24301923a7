#pragma once

#include "engine/math/math.h"
#include "engine/math/rect.h"

#include <algorithm>
#include <optional>

namespace Engine {

/// A rectangle of real pixels, measured from the bottom left.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    /// The smallest rectangle that holds both.
    PixelRect United(const PixelRect& other) const {
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        const int left = std::min(X, other.X);
        const int bottom = std::min(Y, other.Y);
        return {left, bottom, std::max(X + Width, other.X + other.Width) - left,
                std::max(Y + Height, other.Y + other.Height) - bottom};
    }

    bool operator==(const PixelRect&) const = default;
};

/// The longest side of a picture that the game draws, whether the screen was given that size at launch or a window
/// was resized beyond it. Drivers take textures and buffers of this size, and the buffers of a larger picture would
/// cost gigabytes.
inline constexpr int kLongestDrawnSide = 8192;

struct DisplaySettings {
    int Width = 540;
    int Height = 960;
    float Dpi = 160;
    std::optional<Rect> SafeArea; ///< The whole screen when empty.
    int Samples = 0;              ///< Samples per pixel for smooth edges; 0 turns multisampling off.
};

/// The screen as the game sees it, and the real surface that shows it.
///
/// The screen's size is fixed at launch; layout and input use its coordinates, from the bottom left. The drawable is
/// the window's surface and follows every resize: the picture fills the viewport, centred in it.
namespace Display {

int Width();
int Height();
Vector2 Size();
float Dpi();
Rect SafeArea();
int Samples();

/// How many refreshes of the monitor each frame waits for. With 0, `Time::TargetFrameRate` sets the pace.
int VSyncCount();
void SetVSyncCount(int count);

/// True while a window's GL context is current. Nothing may call GL otherwise.
bool CanDraw();
Vector2Int DrawableSize();
/// The largest rectangle of the screen's shape that fits the drawable, with no side beyond `kLongestDrawnSide`,
/// centred in the drawable.
PixelRect Viewport();
/// Real pixels per screen pixel, within the viewport.
float PixelScale();
Vector2 DrawableToScreen(Vector2 point);

/// For the window and for tests. The drawable takes the screen's size.
void Configure(const DisplaySettings& settings);
void SetDrawableSize(Vector2Int size);
void SetCanDraw(bool canDraw);

} // namespace Display

} // namespace Engine
