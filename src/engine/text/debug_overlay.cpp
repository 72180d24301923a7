/*
 * Collects labels in one shared list and paints them in the order in which they were added.
 * Drawing leaves the list as it is, so labels pile up until `Clear` runs.
 */
#include "engine/text/debug_overlay.h"

#include "engine/core/globals.h"
#include "engine/platform/display.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_layout.h"

#include <vector>

namespace Engine {
namespace {

constexpr float kMargin = 4;

struct State {
    std::vector<DebugLabel> Labels;
};

void FillRect(DrawList& list, Vector2 min, Vector2 max, const Color& color) {
    list.AddRect({}, Rect::FromMinMax(min, max), kUnitRect, color);
}

void DrawLabel(DrawList& list, const DebugLabel& label) {
    const DebugLabelStyle& style = label.Style;
    // Y grows upwards, so this is the lower left corner: a label 40 high on a display 600 high
    // spans 556 to 596.
    const Vector2 min(kMargin + label.Indent, Display::Size().y - kMargin - label.Size.y);
    const Vector2 max = min + label.Size;
    const Vector2 innerMin = min + style.Border;
    const Vector2 innerMax = max - style.Border;
    FillRect(list, innerMin, innerMax, style.Background);
    // The horizontal strips take the corners and the vertical ones only the height between them.
    // No part is painted twice, which would show with a translucent border colour.
    FillRect(list, min, {max.x, innerMin.y}, style.BorderColor);
    FillRect(list, {min.x, innerMax.y}, max, style.BorderColor);
    FillRect(list, {min.x, innerMin.y}, {innerMin.x, innerMax.y}, style.BorderColor);
    FillRect(list, {innerMax.x, innerMin.y}, {max.x, innerMax.y}, style.BorderColor);

    const TextStyle text{.FontSize = style.FontSize,
                         .Color = style.TextColor,
                         .Alignment = TextAlignment::Top,
                         .Wrap = false,
                         .AutoSize = true};
    // Top alignment hangs the text from this box's upper edge, so `TopPadding` counts from the
    // label's outer edge and includes the border.
    const Rect box = Rect::FromMinMax(innerMin, {innerMax.x, max.y - style.TopPadding});
    DrawText(list, TextLayout(label.Text, text, box).BuildQuads(Display::PixelScale()));
}

} // namespace

void DebugOverlay::Label(DebugLabel label) {
    Global<State>().Labels.push_back(std::move(label));
}

std::span<const DebugLabel> DebugOverlay::Labels() {
    return Global<State>().Labels;
}

void DebugOverlay::Clear() {
    Global<State>().Labels.clear();
}

void DebugOverlay::Draw(DrawList& list) {
    for (const DebugLabel& label : Labels())
        DrawLabel(list, label);
}

} // namespace Engine
