/*
 * Turns a sprite, or a plain rectangle, into quads. `Populate` picks one of three ways: nine
 * slices for a sprite with a border, a fan around the centre for a radial fill, and otherwise a
 * single quad. Both slices and quad get their straight fill from `FilledPart`.
 */
#include "engine/ui/image.h"

#include "engine/render/textures/sprite.h"
#include "engine/serialization/codecs.h"

#include <cmath>

namespace Engine {
namespace {

Rect FitInside(const Rect& area, Vector2 shape) {
    // The smaller ratio wins, so neither side sticks out: a 50 by 50 shape in 200 by 100 is scaled
    // by 2 to 100 by 100.
    const Vector2 size = shape * std::min(area.Width / shape.x, area.Height / shape.y);
    return Rect::FromCenter(area.Center(), size);
}

/// A fill that is shorter than it is thick becomes a dot, which stays inside the round end of its track.
Rect Tapered(const Rect& fill, FillMethod method) {
    // The length runs along the fill. A bar of 100 by 20 filled to 0.1 is 10 by 20 here and
    // becomes 10 by 10, centred in that part.
    const float length = method == FillMethod::Horizontal ? fill.Width : fill.Height;
    const Vector2 size = glm::min(fill.Size(), Vector2(length));
    return Rect::FromCenter(fill.Center(), size);
}

/// The corners of the rectangle and, between them, those of its inside.
std::array<Vector2, 4> SliceLines(const Rect& rect, Vector2 lowerBorder, Vector2 upperBorder) {
    return {rect.Min(), rect.Min() + lowerBorder, rect.Max() - upperBorder, rect.Max()};
}

Rect Slice(const std::array<Vector2, 4>& lines, std::size_t column, std::size_t row) {
    return Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

/// Where a clock hand at this share of a turn meets the edge of the unit square.
Vector2 EdgePoint(float turn) {
    // Sine for x and cosine for y let the turn start at the top and run clockwise.
    const Vector2 hand(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
    // Dividing by the larger part pushes the hand out to the edge: a turn of 0.125 gives the
    // corner (1, 1), and 0.25 gives (1, 0.5).
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

} // namespace

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("sprite", m_Sprite);
    fields.Add("imageType", m_Type);
    fields.Add("fillMethod", m_FillMethod);
    fields.Add("fillAmount", m_FillAmount);
    fields.Add("borderScale", m_BorderScale);
    fields.Add("preserveAspect", m_PreserveAspect);
}

void Image::SetNativeSize() {
    if (!ShownSprite())
        return;
    RectTransform& rect = GetRectTransform();
    // With both anchors together the size delta is the whole size, whatever the parent measures.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(ShownSprite()->Size());
}

void Image::Populate(UiMesh& mesh, const Rect& area, float /*density*/) const {
    const Sprite* sprite = ShownSprite().Get();
    const bool isSector = m_Type == ImageType::Filled && m_FillMethod == FillMethod::Radial;
    if (sprite && sprite->Border() != Vector4(0) && m_Type != ImageType::Simple && !isSector) {
        AddSlices(mesh, m_Type == ImageType::Filled ? Tapered(FilledPart(area), m_FillMethod) : area, *sprite);
        return;
    }

    const Ref<Texture> picture = sprite ? sprite->GetTexture() : nullptr;
    // The rectangle and its texture coordinates are cut by the same share, so a partial fill hides
    // part of the picture rather than squeezing it.
    const Rect uv = sprite ? sprite->UvRect() : kUnitRect;
    const Rect shown = sprite && m_PreserveAspect ? FitInside(area, sprite->Size()) : area;
    if (isSector)
        AddSector(mesh, picture, shown, uv);
    else
        mesh.AddRect(picture, FilledPart(shown), FilledPart(uv), GetColor());
}

Rect Image::FilledPart(const Rect& whole) const {
    // Only the extent shrinks, so the fill stays at the left or bottom edge. Radial fills do not
    // come through here.
    Rect part = whole;
    if (m_Type == ImageType::Filled)
        (m_FillMethod == FillMethod::Horizontal ? part.Width : part.Height) *= m_FillAmount;
    return part;
}

void Image::AddSlices(UiMesh& mesh, const Rect& area, const Sprite& sprite) const {
    if (area.IsEmpty())
        return;
    const Vector2 lower(sprite.Border().x, sprite.Border().y);
    const Vector2 upper(sprite.Border().z, sprite.Border().w);

    // Borders that do not fit shrink on both axes alike, so that corners stay round.
    const Vector2 room = area.Size() / glm::max(lower + upper, Vector2(1));
    // Borders of 30 and 30 in a width of 40 give room of 40 / 60, so each shrinks to 20 and the
    // middle column to nothing. The lower limit of 1 above keeps an axis without borders from
    // dividing by zero.
    const float scale = std::min({m_BorderScale, room.x, room.y});
    const Vector2 uvPerPixel = sprite.UvRect().Size() / sprite.Size();

    const auto lines = SliceLines(area, lower * scale, upper * scale);
    // The texture borders are not scaled: a shrunken border still shows its whole part of the
    // sprite.
    const auto uvLines = SliceLines(sprite.UvRect(), lower * uvPerPixel, upper * uvPerPixel);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            mesh.AddRect(sprite.GetTexture(), Slice(lines, column, row), Slice(uvLines, column, row), GetColor());
    }
}

void Image::AddSector(UiMesh& mesh, const Ref<Texture>& picture, const Rect& area, const Rect& uv) const {
    const auto vertex = [&](Vector2 share) { return DrawVertex{Vector3(area.At(share), 0), uv.At(share), GetColor()}; };
    const auto edge = [&](float turn) { return vertex(EdgePoint(std::min(turn, m_FillAmount))); };

    constexpr float kQuarter = 0.25f;
    // Each quad covers a quarter turn, and its middle point at an eighth falls on a corner of the
    // rectangle. Points past the fill amount collapse onto it: at 0.3 the second quad has its edge
    // points at 0.25, 0.3 and 0.3, which leaves a triangle.
    for (float turn = 0; turn < m_FillAmount; turn += kQuarter)
        mesh.AddQuad(picture, {vertex(Vector2(0.5f)), edge(turn), edge(turn + kQuarter / 2), edge(turn + kQuarter)});
}

} // namespace Engine
