#include "engine/render/mesh/mesh.h"

#include "engine/render/mesh/shapes.h"
#include "engine/serialization/codecs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

/// Curved shapes shine a little unless their paint says otherwise; on a flat face a highlight would be one bright
/// patch.
constexpr float kCurvedGloss = 0.14f;
/// Fine enough to hold every part, coarse enough to bake quickly.
constexpr float kBoundsPixelsPerUnit = 64;

Bounds BoundsOf(const auto& vertices) {
    if (vertices.empty())
        return {};
    Vector3 min = vertices.front().Position;
    Vector3 max = min;
    for (const auto& vertex : vertices) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    return Bounds::FromCorners(min, max);
}

Vector3 FaceNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    return glm::cross(b - a, c - a);
}

/// Moves a surface, winds its triangles to agree with its normals, and drops those without area.
void Place(Surface& surface, const Matrix4& transform) {
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Surface::Point& point : surface.Points)
        point = {transform * Vector4(point.Position, 1), Normalized(normalTransform * point.Normal)};

    constexpr float kLeastSquaredArea = 1e-14f;
    std::vector<std::array<int, 3>> kept;
    for (const auto& [first, second, third] : surface.Triangles) {
        const Surface::Point &a = surface.Points[first], &b = surface.Points[second], &c = surface.Points[third];
        const Vector3 normal = FaceNormal(a.Position, b.Position, c.Position);
        if (SqrLength(normal) < kLeastSquaredArea)
            continue;
        const bool agrees = glm::dot(normal, a.Normal + b.Normal + c.Normal) >= 0;
        kept.push_back({first, agrees ? second : third, agrees ? third : second});
    }
    surface.Triangles = std::move(kept);
}

Surface Faceted(const Surface& smooth) {
    Surface flat;
    for (const auto& corners : smooth.Triangles) {
        const auto at = [&](int corner) { return smooth.Points[corners[corner]].Position; };
        const Vector3 normal = glm::normalize(FaceNormal(at(0), at(1), at(2)));
        const int first = static_cast<int>(flat.Points.size());
        flat.Points.insert(flat.Points.end(), {{at(0), normal}, {at(1), normal}, {at(2), normal}});
        flat.Triangles.push_back({first, first + 1, first + 2});
    }
    return flat;
}

float DefaultGloss(const MeshPart& part) {
    const bool curved =
        part.Form == MeshShape::Sphere || part.Form == MeshShape::Capsule || part.Form == MeshShape::Torus;
    return curved && !part.Faceted ? kCurvedGloss : 0;
}

class Baker {
public:
    Baker(MeshGeometry& geometry, float pixelsPerUnit) : m_Geometry(geometry), m_Fineness{pixelsPerUnit} {}

    void AddPart(const MeshPart& part, const Matrix4& outer, const Paint& outerPaint) {
        const Paint paint = part.Finish.Over(outerPaint);
        for (const Matrix4& placement : part.Placements()) {
            const Matrix4 transform = outer * placement;
            AddShape(part, transform, paint);
            for (const MeshPart& inner : part.Parts)
                AddPart(inner, transform, paint);
            if (part.Inner)
                AddPart(part.Inner->Root(), transform, paint);
        }
    }

private:
    void AddShape(const MeshPart& part, const Matrix4& transform, const Paint& paint) {
        Surface surface =
            BuildShape(part, {m_Fineness.PixelsPerUnit * LargestScale(transform), part.Faceted ? part.Sides : 0});
        Place(surface, transform);
        if (part.Faceted)
            surface = Faceted(surface);
        const Bounds bounds = BoundsOf(surface.Points);
        if (!m_Fineness.Shows(glm::length(bounds.Extents) / 2))
            return;

        const Color base = paint.Base.value_or(kWhite);
        const Pixel finish = Pixel::From({paint.Tinted.value_or(true) ? 1.0f : 0.0f, paint.Emissive.value_or(0),
                                          paint.Gloss.value_or(DefaultGloss(part))});
        const auto first = static_cast<std::uint32_t>(m_Geometry.Vertices.size());
        for (const Surface::Point& point : surface.Points) {
            const float height = InverseLerp(bounds.Min().y, bounds.Max().y, point.Position.y);
            const Pixel albedo = Pixel::From(Lerp(base, paint.Top.value_or(base), height));
            m_Geometry.Vertices.push_back({point.Position, point.Normal, albedo, finish});
        }
        for (const auto& corners : surface.Triangles) {
            for (const int corner : corners)
                m_Geometry.Indices.push_back(first + static_cast<std::uint32_t>(corner));
        }
    }

    MeshGeometry& m_Geometry;
    Fineness m_Fineness;
};

} // namespace

void Mesh::Fields(FieldList& fields) {
    m_Root.Fields(fields);
    fields.Add("detail", m_Detail);
}

void Mesh::OnAfterDeserialize() {
    m_Root.OnAfterDeserialize();
    if (m_Detail <= 0)
        throw std::invalid_argument("a mesh's detail must be above 0");
}

const Bounds& Mesh::LocalBounds() const {
    if (!m_Bounds)
        m_Bounds = BoundsOf(Geometry(kBoundsPixelsPerUnit / m_Detail).Vertices);
    return *m_Bounds;
}

const MeshGeometry& Mesh::Geometry(float pixelsPerUnit) const {
    const int level = std::clamp(RoundToInt(std::log2(pixelsPerUnit * m_Detail)), 0, kLevels - 1);
    std::shared_ptr<MeshGeometry>& geometry = m_Levels[level];
    if (!geometry) {
        const auto baked = std::make_shared<MeshGeometry>();
        Baker(*baked, std::exp2(static_cast<float>(level))).AddPart(m_Root, Matrix4(1), {});
        // Levels that come out alike are shared, so that their copies stay one draw call.
        const auto twin = std::ranges::find_if(
            m_Levels, [&](const auto& other) { return other && other->Indices == baked->Indices; });
        geometry = twin != m_Levels.end() ? *twin : baked;
    }
    return *geometry;
}

} // namespace Engine
