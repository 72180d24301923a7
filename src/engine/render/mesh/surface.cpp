/*
 * Edits a triangle surface in place: joining, transforming, flat shading, cutting and merging.
 * `Place` comes before `Facet` and before a surface serves as the solid of `CutInside`, because
 * both divide by a triangle's area and the cut also relies on outward winding. `CutInside` removes
 * triangles but leaves their points, which `Weld` then drops.
 */
#include "engine/render/mesh/surface.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

/// Not of unit length: twice the triangle's area.
Vector3 FaceNormal(const Surface& surface, const std::array<int, 3>& corners) {
    const Vector3& first = surface.Points[corners[0]].Position;
    return glm::cross(surface.Points[corners[1]].Position - first, surface.Points[corners[2]].Position - first);
}

} // namespace

void Surface::Append(const Surface& other, const Vector3& offset) {
    const int first = static_cast<int>(Points.size());
    for (const Point& point : other.Points)
        Points.push_back({point.Position + offset, point.Normal});
    for (const auto& [a, b, c] : other.Triangles)
        Triangles.push_back({first + a, first + b, first + c});
}

void Surface::Place(const Matrix4& transform) {
    // The inverse transpose keeps normals upright on their faces under uneven scale: stretching x
    // by 2 takes the normal (1, 1, 0) to (0.5, 1, 0) before it is normalized.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Point& point : Points)
        point = {transform * Vector4(point.Position, 1), Normalized(normalTransform * point.Normal)};

    // Compared with the square of twice the area, so triangles below an area of 0.0000005 go. This
    // is measured after the points have moved, as scale changes it.
    constexpr float kLeastSquaredArea = 1e-12f;
    std::erase_if(Triangles,
                  [&](const auto& corners) { return SqrLength(FaceNormal(*this, corners)) < kLeastSquaredArea; });
    for (std::array<int, 3>& corners : Triangles) {
        const Vector3 outwards = Points[corners[0]].Normal + Points[corners[1]].Normal + Points[corners[2]].Normal;
        if (glm::dot(FaceNormal(*this, corners), outwards) < 0)
            std::swap(corners[1], corners[2]);
    }
}

void Surface::Facet() {
    std::vector<Point> flat;
    for (std::array<int, 3>& corners : Triangles) {
        const Vector3 normal = glm::normalize(FaceNormal(*this, corners));
        for (int& corner : corners) {
            flat.push_back({Points[corner].Position, normal});
            corner = static_cast<int>(flat.size()) - 1;
        }
    }
    // Replaced only after the loop, which still reads the old points. Two triangles sharing 4
    // points end up with 6.
    Points = std::move(flat);
}

void Surface::CutInside(const Surface& solid) {
    constexpr float kLeastDepth = 1e-4f;
    const Bounds bounds = BoundsOf(solid.Points);
    std::vector<Vector4> planes;
    for (const auto& corners : solid.Triangles) {
        const Vector3 normal = glm::normalize(FaceNormal(solid, corners));
        // The fourth number makes the plane's value negative only deeper than 0.0001. For a top
        // face at y = 1, a point at 0.5 is behind it, while one at 0.99995 is not and survives.
        planes.emplace_back(normal, kLeastDepth - glm::dot(normal, solid.Points[corners[0]].Position));
    }

    std::vector<bool> inside;
    for (const Point& point : Points) {
        const auto behind = [&](const Vector4& plane) { return glm::dot(plane, Vector4(point.Position, 1)) < 0; };
        // `all_of` is true for no planes at all, so without the first check an empty solid would
        // swallow everything.
        inside.push_back(!planes.empty() && bounds.DistanceTo(point.Position) == 0 &&
                         std::ranges::all_of(planes, behind));
    }
    std::erase_if(Triangles,
                  [&](const auto& corners) { return inside[corners[0]] && inside[corners[1]] && inside[corners[2]]; });
}

void Surface::Weld(bool acrossEdges) {
    constexpr float kPositionSteps = 4096;
    constexpr float kNormalSteps = 32;
    std::vector<Point> welded;
    std::map<std::array<float, 6>, int> found;
    const auto weld = [&](const Point& point) {
        // Positions snap to 1/4096 of a unit to form the key, but the first point found keeps its
        // exact place.
        const Vector3 place = glm::round(point.Position * kPositionSteps);
        const Vector3 facing = acrossEdges ? Vector3(0) : glm::round(point.Normal * kNormalSteps);
        const auto [entry, isNew] = found.try_emplace({place.x, place.y, place.z, facing.x, facing.y, facing.z},
                                                      static_cast<int>(welded.size()));
        if (isNew)
            welded.push_back(point);
        else
            welded[entry->second].Normal += point.Normal;
        return entry->second;
    };

    constexpr int kUnused = -1;
    std::vector<int> newIndices(Points.size(), kUnused);
    for (std::array<int, 3>& corners : Triangles) {
        for (int& corner : corners) {
            // Each old point is welded once, so its normal counts once however many triangles
            // share it.
            if (newIndices[corner] == kUnused)
                newIndices[corner] = weld(Points[corner]);
            corner = newIndices[corner];
        }
    }
    // Summed normals may cancel out, and a zero vector cannot be normalized.
    for (Point& point : welded)
        point.Normal = SqrLength(point.Normal) > 0 ? glm::normalize(point.Normal) : kUp;
    Points = std::move(welded);
}

} // namespace Engine
