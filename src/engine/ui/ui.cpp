/*
 * Draws and hit-tests the elements that the global CanvasList holds, and converts between screen
 * points and an element's space. Draw walks the list forwards and HitTest backwards, both relying
 * on the state stored with each element. The geometry queries do not use that list: they climb
 * from the element to its outermost canvas and take the matrix from there.
 */
#include "engine/ui/ui.h"

#include "engine/core/globals.h"
#include "engine/platform/display.h"
#include "engine/render/materials/material.h"
#include "engine/render/textures/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/canvas_list.h"
#include "engine/ui/detail/screen_mapping.h"
#include "engine/ui/graphic.h"

#include <algorithm>

namespace Engine {
namespace {

/// A slightly cool grey of the same brightness.
Color Greyed(const Color& color) {
    // The tint vanishes at brightness 0 and 1, so black and white stay neutral and blue never
    // passes 1. A brightness of 0.5 gives a coolness of 0.125 and the colour (0.5, 0.53125,
    // 0.625).
    const float brightness = 0.3f * color.R + 0.59f * color.G + 0.11f * color.B;
    const float coolness = 0.5f * brightness * (1 - brightness);
    return {brightness, brightness + 0.25f * coolness, brightness + coolness, color.A};
}

/// An element that is below no canvas has screen pixels as its world.
ScreenMapping MappingOf(const RectTransform& element) {
    Ref<Canvas> root;
    // Nested canvases are passed by; the last one found is the outermost, and its matrix counts.
    for (Ref<Canvas> canvas = element.GetComponentInParent<Canvas>(); canvas; canvas = canvas->ParentCanvas())
        root = canvas;
    return {root ? root->WorldToScreen() : Matrix4(1), element};
}

bool IsHit(const CanvasList::Element& element, Vector2 point) {
    const Graphic* graphic = element.Source;
    const UiState& state = element.State;
    // The clip is compared with the point directly, as both are on the screen; only the hit area
    // needs the mapping.
    if (!state.ReceivesPointer || !graphic->RaycastTarget() || (state.Clip && !state.Clip->Contains(point)))
        return false;
    return ScreenMapping(state.WorldToScreen, *graphic->GetTransform()).Contains(graphic->HitArea(), point);
}

void DrawElement(DrawList& list, const CanvasList::Element& element, std::vector<DrawVertex>& placed) {
    const Graphic* graphic = element.Source;
    const UiState& state = element.State;
    const float alpha = state.Alpha * graphic->DrawAlpha();
    // A custom material may draw, or write a mask, whatever the colour's alpha.
    const bool isClear = graphic->GetColor().A <= 0 && !graphic->GetMaterial();
    if (alpha <= 0 || isClear || (state.Clip && state.Clip->IsEmpty()))
        return;

    const UiMesh& mesh = graphic->GetMesh(state.ScreenScale * Display::PixelScale());
    const ScreenMapping mapping(state.WorldToScreen, *graphic->GetTransform());
    // The mesh stays in the graphic's own space with its own tints, so the screen version is made
    // in a copy. The caller lends the buffer, which lets one allocation serve many elements.
    placed.assign(mesh.Vertices.begin(), mesh.Vertices.end());
    for (DrawVertex& vertex : placed) {
        vertex.Position = Vector3(mapping.ToScreen(Vector2(vertex.Position)), 0);
        vertex.Tint = (state.Greyed ? Greyed(vertex.Tint) : vertex.Tint).WithAlpha(vertex.Tint.A * alpha);
    }

    // Runs store only counts, so each takes its vertices off the front of what is left. Runs of 8
    // and 4 take vertices 0 to 7 and 8 to 11; the counts must add up to the size of the mesh.
    std::span<const DrawVertex> rest = placed;
    for (const UiMesh::Run& run : mesh.Runs) {
        list.AddQuads({graphic->GetMaterial().Get(), run.Picture.Get(), state.Clip}, rest.first(run.VertexCount));
        rest = rest.subspan(run.VertexCount);
    }
}

} // namespace

Ref<Graphic> Ui::HitTest(Vector2 point) {
    const auto elements = Global<CanvasList>().Elements();
    // What is drawn last lies on top, hence the search from the end.
    const auto hit = std::find_if(elements.rbegin(), elements.rend(),
                                  [point](const CanvasList::Element& element) { return IsHit(element, point); });
    return hit == elements.rend() ? nullptr : hit->Source;
}

Rect Ui::ScreenRect(const RectTransform& element) {
    return MappingOf(element).Bounds(element.GetRect());
}

Vector2 Ui::ScreenToLocal(const RectTransform& element, Vector2 point) {
    // A point that has no counterpart in the element's space gives (0, 0).
    return MappingOf(element).ToLocal(point).value_or(Vector2(0));
}

bool Ui::Contains(const RectTransform& element, Vector2 point) {
    return MappingOf(element).Contains(element.GetRect(), point);
}

void Ui::UpdateLayout() {
    Global<CanvasList>().UpdateLayout();
}

void Ui::Draw(DrawList& list) {
    std::vector<DrawVertex> placed;
    for (const CanvasList::Element& element : Global<CanvasList>().Elements())
        DrawElement(list, element, placed);
}

} // namespace Engine
