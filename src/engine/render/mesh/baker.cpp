#include "engine/render/mesh/baker.h"

#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh/shapes.h"

#include <cmath>

namespace Engine {
namespace {

/// Curved shapes shine a little unless their paint says otherwise; on a flat face a highlight would be one patch.
constexpr float kCurvedGloss = 0.14f;
/// Radii in pixels: below the first a piece is left out, below the second its edges need not be sharp.
constexpr float kSmallestPiece = 1.5f;
constexpr float kSmallestSharpPiece = 5;
/// Finer levels show few copies at once, and searching them for hidden triangles would take a frame or more.
constexpr float kFinestCut = 128;
/// A cut tests each point of a piece against each face of a solid, and many overlapping pieces would take minutes. Past
/// this many tests in one bake, the pieces left keep their hidden triangles, which cost less to draw than to find.
constexpr double kMostCutTests = 2e8;

/// One placed copy of a part's shape.
struct Piece {
    Surface Skin;
    Bounds Box;
    Paint Finish;
    bool IsConvex;
};

bool IsConvex(const MeshPart& part) {
    using enum MeshShape;
    const bool turned = part.Form == Sphere || part.Form == Capsule || part.Form == Cylinder || part.Form == Cone;
    return part.Form == Box || (turned && part.Arc == MeshPart::kFullTurn);
}

float DefaultGloss(const MeshPart& part) {
    using enum MeshShape;
    return (part.Form == Sphere || part.Form == Capsule || part.Form == Torus) && !part.Faceted ? kCurvedGloss : 0;
}

/// The eye forgives more in a crowd than in a close-up.
float ToleranceFor(float pixelsPerUnit) {
    constexpr float kOnePixelAt = 48;
    return std::clamp(std::sqrt(kOnePixelAt / pixelsPerUnit), 0.5f, 1.25f);
}

Piece MakePiece(const MeshPart& part, const Matrix4& transform, const Paint& paint, float pixelsPerUnit) {
    Surface skin = BuildShape(
        part, {pixelsPerUnit * LargestScale(transform), ToleranceFor(pixelsPerUnit), part.Faceted ? part.Sides : 0});
    skin.Place(transform);
    if (part.Faceted)
        skin.Facet();
    const Bounds box = BoundsOf(skin.Points);
    return {std::move(skin), box, paint.Over({.Gloss = DefaultGloss(part)}), IsConvex(part)};
}

void Collect(const MeshPart& part, const Matrix4& outer, const Paint& outerPaint, float pixelsPerUnit,
             std::vector<Piece>& pieces) {
    const Paint paint = part.Finish.Over(outerPaint);
    for (const Matrix4& placement : part.Placements()) {
        const Matrix4 transform = outer * placement;
        Piece piece = MakePiece(part, transform, paint, pixelsPerUnit);
        if (glm::length(piece.Box.Extents) * pixelsPerUnit >= kSmallestPiece)
            pieces.push_back(std::move(piece));
        for (const MeshPart& inner : part.Parts)
            Collect(inner, transform, paint, pixelsPerUnit, pieces);
        if (part.Inner)
            Collect(part.Inner->Root(), transform, paint, pixelsPerUnit, pieces);
    }
}

Surface VisibleSkin(const Piece& piece, const std::vector<Piece>& all, float pixelsPerUnit, double& cutTests) {
    Surface skin = piece.Skin;
    for (const Piece& other : all) {
        if (pixelsPerUnit > kFinestCut || !other.IsConvex || &other == &piece || !other.Box.Overlaps(piece.Box))
            continue;
        cutTests += static_cast<double>((skin.Points.size() + 1) * (other.Skin.Triangles.size() + 1));
        if (cutTests <= kMostCutTests)
            skin.CutInside(other.Skin);
    }
    skin.Weld(glm::length(piece.Box.Extents) * pixelsPerUnit < kSmallestSharpPiece);
    return skin;
}

void AddPainted(const Surface& skin, const Piece& piece, MeshGeometry& geometry) {
    const Paint& paint = piece.Finish;
    const Color base = paint.Base.value_or(kWhite);
    const Pixel finish =
        Pixel::From({paint.Tinted.value_or(true) ? 1.0f : 0.0f, paint.Emissive.value_or(0), paint.Gloss.value_or(0)});
    const auto first = static_cast<std::uint32_t>(geometry.Vertices.size());
    for (const Surface::Point& point : skin.Points) {
        const float height = InverseLerp(piece.Box.Min().y, piece.Box.Max().y, point.Position.y);
        const Pixel albedo = Pixel::From(Lerp(base, paint.Top.value_or(base), height));
        geometry.Vertices.push_back({point.Position, point.Normal, albedo, finish});
    }
    for (const auto& corners : skin.Triangles) {
        for (const int corner : corners)
            geometry.Indices.push_back(first + static_cast<std::uint32_t>(corner));
    }
}

} // namespace

void Bake(const MeshPart& root, float pixelsPerUnit, MeshGeometry& geometry) {
    std::vector<Piece> pieces;
    Collect(root, Matrix4(1), {}, pixelsPerUnit, pieces);
    double cutTests = 0;
    for (const Piece& piece : pieces)
        AddPainted(VisibleSkin(piece, pieces, pixelsPerUnit, cutTests), piece, geometry);
    geometry.Vertices.shrink_to_fit();
    geometry.Indices.shrink_to_fit();
    geometry.Seal();
}

Bounds Measure(const MeshPart& root, float pixelsPerUnit) {
    std::vector<Piece> pieces;
    Collect(root, Matrix4(1), {}, pixelsPerUnit, pieces);
    Bounds bounds = pieces.empty() ? Bounds{} : pieces.front().Box;
    for (const Piece& piece : pieces)
        bounds = bounds.United(piece.Box);
    return bounds;
}

} // namespace Engine
