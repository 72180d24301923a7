/*
 * Keeps the screen's size apart from the window's real pixels and converts between the two. The
 * functions share one global `State`, which the setters fill. Viewport and scale are worked out
 * afresh at each call, so a resize only has to store the new drawable size.
 */
#include "engine/platform/display.h"

#include "engine/core/globals.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct State {
    DisplaySettings Settings;
    // Reads `Settings`, which must therefore stay declared above it.
    Vector2Int DrawableSize{Settings.Width, Settings.Height};
    int VSyncCount = 1;
    bool CanDraw = false;
};

} // namespace

int Display::Width() {
    return Global<State>().Settings.Width;
}

int Display::Height() {
    return Global<State>().Settings.Height;
}

Vector2 Display::Size() {
    return {Width(), Height()};
}

float Display::Dpi() {
    return Global<State>().Settings.Dpi;
}

Rect Display::SafeArea() {
    return Global<State>().Settings.SafeArea.value_or(Rect{0.0f, 0.0f, Size().x, Size().y});
}

int Display::Samples() {
    return Global<State>().Settings.Samples;
}

int Display::VSyncCount() {
    return Global<State>().VSyncCount;
}

void Display::SetVSyncCount(int count) {
    Global<State>().VSyncCount = std::max(count, 0);
}

bool Display::CanDraw() {
    return Global<State>().CanDraw;
}

Vector2Int Display::DrawableSize() {
    return Global<State>().DrawableSize;
}

PixelRect Display::Viewport() {
    // At least one pixel a side, so `DrawableToScreen` never divides by zero.
    const Vector2Int size = glm::max(Vector2Int(glm::round(Size() * PixelScale())), 1);
    const Vector2Int corner = (DrawableSize() - size) / 2;
    return {corner.x, corner.y, size.x, size.y};
}

float Display::PixelScale() {
    // The smaller ratio lets the whole picture fit. A 540x960 screen in a 1080x960 drawable has
    // ratios 2 and 1, so the scale is 1 and the viewport is 540x960 at (270, 0).
    const Vector2 ratio = Vector2(DrawableSize()) / Size();
    const float largest = static_cast<float>(kLongestDrawnSide) / std::max(Size().x, Size().y);
    return std::min({ratio.x, ratio.y, largest});
}

Vector2 Display::DrawableToScreen(Vector2 point) {
    const PixelRect viewport = Viewport();
    return (point - Vector2(viewport.X, viewport.Y)) * Size() / Vector2(viewport.Width, viewport.Height);
}

void Display::Configure(const DisplaySettings& settings) {
    Global<State>().Settings = settings;
    // Overwrites an earlier drawable size, so a window's real size has to be set after this.
    SetDrawableSize({settings.Width, settings.Height});
}

void Display::SetDrawableSize(Vector2Int size) {
    Global<State>().DrawableSize = glm::max(size, 1);
}

void Display::SetCanDraw(bool canDraw) {
    Global<State>().CanDraw = canDraw;
}

} // namespace Engine
