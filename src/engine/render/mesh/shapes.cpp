/*
 * Turns a part's measures into points, outward normals and triangles. `BuildShape` picks a builder
 * by form; the builders trace a flat contour, then turn it about the y axis with `Revolve` or push
 * it along z with `Extrude`, and both join their rows of points through `StitchRows`.
 * `MostTriangles` walks the same forms but only counts, so a change in how a builder places its
 * points needs the matching change there. Winding is left open here: `Surface::Place` settles it
 * from the normals.
 */
#include "engine/render/mesh/shapes.h"

#include "engine/render/mesh/mesh_part.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Joins the points from `first` on, which stand in rows of `columns`, with quads.
void StitchRows(Surface& surface, int first, int columns) {
    const int end = static_cast<int>(surface.Points.size());
    // The last row has none after it and only closes quads. Six points in rows of 3 run the loop
    // for row 0 alone and give 4 triangles, the first two being {0, 1, 3} and {1, 4, 3}.
    for (int row = first; row + columns < end; row += columns) {
        for (int i = row; i + 1 < row + columns; ++i) {
            surface.Triangles.push_back({i, i + 1, i + columns});
            surface.Triangles.push_back({i + 1, i + columns + 1, i + columns});
        }
    }
}

/// Turns a profile of (radius, height) about the y axis. A partial turn is centred on +z.
Surface Revolve(const Contour& profile, const MeshPart& part, Fineness fineness) {
    float widest = 0;
    for (const ContourPoint& point : profile)
        widest = std::max(widest, point.Position.x);
    const float arc = glm::radians(part.Arc);
    // The automatic count is rounded up to an even one, 7 to 8 while 8 stays, so that a row of
    // points falls on the middle of the arc, at +z. A fixed `Sides` is used as it is.
    const int sides = part.Sides > 0 ? part.Sides : (fineness.Segments(widest, arc) + 1) / 2 * 2;

    Surface surface;
    // One row more than there are sides: on a full turn the first and last rows coincide at -180
    // and 180 degrees, because `StitchRows` does not wrap round.
    for (int side = 0; side <= sides; ++side) {
        const float angle = arc * (static_cast<float>(side) / static_cast<float>(sides) - 0.5f);
        const auto turned = [&](Vector2 v) { return Vector3(v.x * std::sin(angle), v.y, v.x * std::cos(angle)); };
        for (const ContourPoint& point : profile)
            surface.Points.push_back({turned(point.Position), turned(point.Normal)});
    }
    StitchRows(surface, 0, static_cast<int>(profile.size()));
    return surface;
}

/// The line from the axis out, up and back to the axis, of a capsule whose two balls may differ.
Contour CapsuleProfile(float bottomRadius, float topRadius, float span, Fineness fineness) {
    // The angle at which one straight line touches both balls: radii 2 and 1 with a span of 2 give
    // asin(0.5), so the bottom arc runs from -90 to 30 degrees and the top one from 30 to 90. The
    // clamp keeps asin from giving NaN when one ball lies inside the other.
    const float lean = span > 0 ? std::asin(std::clamp((bottomRadius - topRadius) / span, -1.0f, 1.0f)) : 0;
    Contour profile;
    AppendArc(profile, {0, -span / 2}, bottomRadius, -kPi / 2, lean, fineness);
    AppendArc(profile, {0, span / 2}, topRadius, lean, kPi / 2, fineness);
    return profile;
}

Contour CircleProfile(Vector2 center, float radius, float from, float to, Fineness fineness) {
    Contour profile;
    AppendArc(profile, center, radius, from, to, fineness);
    return profile;
}

Surface BuildCapsule(const MeshPart& part, Fineness fineness) {
    const float topRadius = part.TopRadius.value_or(part.Radius);
    // With `To`, the length runs between the centres of the balls. `Height` includes the balls
    // instead: a height of 2 with both radii 0.5 leaves a span of 1, and one too small for them
    // leaves 0.
    const float span = part.To ? part.Length() : std::max(part.Height - part.Radius - topRadius, 0.0f);
    return Revolve(CapsuleProfile(part.Radius, topRadius, span, fineness), part, fineness);
}

Surface BuildTaper(const MeshPart& part, float topRadius, Fineness fineness) {
    const float half = part.Length() / 2;
    // The line starts and ends on the axis, so that turning it also makes the bottom and top
    // discs.
    const Vector2 corners[] = {{0, -half}, {part.Radius, -half}, {topRadius, half}, {0, half}};
    return Revolve(TraceOpen(corners, part.Round, fineness), part, fineness);
}

Surface BuildTorus(const MeshPart& part, Fineness fineness) {
    const float tube = part.Thickness / 2;
    Surface surface = Revolve(CircleProfile({part.Radius, 0}, tube, -kPi, kPi, fineness), part, fineness);
    // A partial turn leaves the tube open, so a ball of the tube's radius closes each end. The
    // sine and cosine match those in `Revolve`: an arc of 180 degrees puts the balls at x =
    // -Radius and x = Radius, with z = 0.
    if (part.Arc < MeshPart::kFullTurn && fineness.Shows(tube)) {
        const Surface ball = BuildShape({.Form = MeshShape::Sphere, .Radius = tube}, fineness);
        const float end = glm::radians(part.Arc) / 2;
        for (const float angle : {-end, end})
            surface.Append(ball, Vector3(std::sin(angle), 0, std::cos(angle)) * part.Radius);
    }
    return surface;
}

void AddCap(Surface& surface, std::span<const Vector2> polygon, float z, float facing) {
    // The triangles index the polygon, so its points must be added in the same order. The wall's
    // points cannot serve here, since a cap needs normals straight along z.
    Surface cap{.Triangles = Triangulate(polygon)};
    for (const Vector2& point : polygon)
        cap.Points.push_back({{point, z}, {0, 0, facing}});
    surface.Append(cap, Vector3(0));
}

/// Pushes an outline along z, and rounds the edges of both faces with `bevel`.
Surface Extrude(const Contour& outline, float depth, float bevel, Fineness fineness) {
    // Half the depth is the limit, or the two rounded edges would overlap: depth 1 with bevel 0.8
    // gives 0.5.
    bevel = fineness.Shows(bevel) ? std::min(bevel, depth / 2) : 0;
    const float half = depth / 2;
    Contour wall; // x: how far the outline grows; y: along z.
    if (bevel > 0) {
        // Here x stays between -bevel and 0, so rounding cuts into the outline and never widens
        // it. Depth 2 with bevel 0.25 starts at (-0.25, -1) and reaches (0, -0.75); the faces are
        // drawn in by the same 0.25 to meet the wall.
        AppendArc(wall, {-bevel, bevel - half}, bevel, -kPi / 2, 0, fineness);
        AppendArc(wall, {-bevel, half - bevel}, bevel, 0, kPi / 2, fineness);
    } else {
        wall = {{{0, -half}, {1, 0}}, {{0, half}, {1, 0}}};
    }

    Surface surface;
    std::vector<Vector2> face;
    for (const ContourPoint& point : outline) {
        face.push_back(point.Position - point.Miter * bevel);
        for (const ContourPoint& ring : wall) {
            surface.Points.push_back({{point.Position + point.Miter * ring.Position.x, ring.Position.y},
                                      {point.Normal * ring.Normal.x, ring.Normal.y}});
        }
    }
    // The last row is not joined to the first, so the outline must end on its starting point for
    // the wall to close.
    StitchRows(surface, 0, static_cast<int>(wall.size()));
    // Without depth both faces would lie in one plane, so only the one at -half is kept.
    if (depth > 0)
        AddCap(surface, face, half, 1);
    AddCap(surface, face, -half, -1);
    return surface;
}

Contour RectangleOutline(Vector2 size, float round, Fineness fineness) {
    const Vector2 half = size / 2.0f;
    const Vector2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    return TraceClosed(corners, round, fineness);
}

Surface BuildBox(const MeshPart& part, Fineness fineness) {
    const float round = std::min({part.Round, part.Size.x / 2, part.Size.y / 2, part.Size.z / 2});
    return Extrude(RectangleOutline(part.Size, round, fineness), part.Size.z, round, fineness);
}

Surface BuildQuad(const MeshPart& part, Fineness fineness) {
    // A depth of 0 leaves one face, plus walls without area that `Place` drops. The loop then lays
    // the xy plane flat and turns every normal up.
    Surface surface = Extrude(RectangleOutline({part.Size.x, part.Size.z}, part.Round, fineness), 0, 0, fineness);
    for (Surface::Point& point : surface.Points)
        point = {{point.Position.x, 0, point.Position.y}, {0, 1, 0}};
    return surface;
}

/// Of the counts below, each at most what the builder above it makes: of points along a line, and of sides around.
double ArcPoints(Fineness fineness, float angle) {
    return fineness.MostSegments(angle) + 1;
}
double CornerPoints(Fineness fineness, float turn, bool rounded) {
    return rounded ? std::max(2.0, ArcPoints(fineness, turn)) : 2;
}
double OpenLinePoints(Fineness fineness, double corners, bool rounded) {
    return 2 + std::max(corners - 2, 0.0) * CornerPoints(fineness, kPi, rounded);
}
double ClosedLinePoints(Fineness fineness, double corners, float turn, bool rounded) {
    return corners * CornerPoints(fineness, turn, rounded) + 1;
}
double RevolvedTriangles(const MeshPart& part, Fineness fineness, double profilePoints) {
    const double sides = part.Sides > 0 ? part.Sides : (fineness.MostSegments(glm::radians(part.Arc)) + 1) / 2 * 2;
    return 2 * sides * std::max(profilePoints - 1, 0.0);
}
double ExtrudedTriangles(Fineness fineness, double outlinePoints, bool bevelled, int caps) {
    const double wallPoints = bevelled ? 2 * ArcPoints(fineness, kPi / 2) : 2;
    // Four sharp corners count as 9 outline points: 2 * 8 * 1 triangles for the wall and 7 for
    // each of two caps make 30.
    return 2 * (outlinePoints - 1) * (wallPoints - 1) + caps * std::max(outlinePoints - 2, 0.0);
}

} // namespace

double MostTriangles(const MeshPart& part) {
    const Fineness fineness{.FixedPerCircle = part.Faceted ? part.Sides : 0};
    const double corners = static_cast<double>(part.Points.size());
    const bool rounded = part.Round > 0;
    switch (part.Form) {
    case MeshShape::Group:
        return 0;
    case MeshShape::Box:
        return ExtrudedTriangles(fineness, ClosedLinePoints(fineness, 4, kPi / 2, rounded), rounded, 2);
    case MeshShape::Quad:
        return ExtrudedTriangles(fineness, ClosedLinePoints(fineness, 4, kPi / 2, rounded), false, 1);
    case MeshShape::Sphere:
        return RevolvedTriangles(part, fineness, ArcPoints(fineness, kPi));
    case MeshShape::Capsule:
        // Neither arc covers more than half a turn, as the lean in `CapsuleProfile` stays within
        // 90 degrees either way.
        return RevolvedTriangles(part, fineness, 2 * ArcPoints(fineness, kPi));
    case MeshShape::Cylinder:
    case MeshShape::Cone:
        return RevolvedTriangles(part, fineness, OpenLinePoints(fineness, 4, rounded));
    case MeshShape::Torus: {
        const MeshPart end{.Form = MeshShape::Sphere};
        const double ends =
            part.Arc < MeshPart::kFullTurn ? 2 * RevolvedTriangles(end, fineness, ArcPoints(fineness, kPi)) : 0;
        return RevolvedTriangles(part, fineness, ArcPoints(fineness, 2 * kPi)) + ends;
    }
    case MeshShape::Lathe:
        return RevolvedTriangles(part, fineness, OpenLinePoints(fineness, corners, rounded));
    case MeshShape::Extrusion:
        return ExtrudedTriangles(fineness, ClosedLinePoints(fineness, corners, kPi, rounded), part.Bevel > 0, 2);
    }
    return 0;
}

Surface BuildShape(const MeshPart& part, Fineness fineness) {
    switch (part.Form) {
    case MeshShape::Group:
        return {};
    case MeshShape::Box:
        return BuildBox(part, fineness);
    case MeshShape::Sphere:
        return Revolve(CircleProfile({0, 0}, part.Radius, -kPi / 2, kPi / 2, fineness), part, fineness);
    case MeshShape::Capsule:
        return BuildCapsule(part, fineness);
    case MeshShape::Cylinder:
        return BuildTaper(part, part.TopRadius.value_or(part.Radius), fineness);
    case MeshShape::Cone:
        return BuildTaper(part, part.TopRadius.value_or(0), fineness);
    case MeshShape::Torus:
        return BuildTorus(part, fineness);
    case MeshShape::Lathe:
        return Revolve(TraceOpen(part.Points, part.Round, fineness), part, fineness);
    case MeshShape::Extrusion:
        return Extrude(TraceClosed(part.Points, part.Round, fineness), part.Thickness, part.Bevel, fineness);
    case MeshShape::Quad:
        return BuildQuad(part, fineness);
    }
    return {};
}

} // namespace Engine
