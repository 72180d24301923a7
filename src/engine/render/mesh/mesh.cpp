#include "engine/render/mesh/mesh.h"

#include "engine/render/mesh/baker.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace Engine {
namespace {

/// Fine enough to hold every part, coarse enough to build quickly.
constexpr float kBoundsPixelsPerUnit = 64;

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
        m_Bounds = Measure(m_Root, kBoundsPixelsPerUnit);
    return *m_Bounds;
}

void MeshGeometry::Seal() {
    m_IndexCount = Indices.size();
    m_IndexDigest = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(Indices.data()), Indices.size() * sizeof(Indices[0])));
}

void MeshGeometry::Release() {
    Vertices.clear();
    Vertices.shrink_to_fit();
    Indices.clear();
    Indices.shrink_to_fit();
}

bool MeshGeometry::HasIndicesOf(const MeshGeometry& other) const {
    return m_IndexCount == other.m_IndexCount && m_IndexDigest == other.m_IndexDigest;
}

MeshGeometry& Mesh::Geometry(float pixelsPerUnit) const {
    const int level = std::clamp(RoundToInt(std::log2(pixelsPerUnit * m_Detail)), 0, kLevels - 1);
    std::shared_ptr<MeshGeometry>& geometry = m_Levels[level];
    if (!geometry) {
        const auto baked = std::make_shared<MeshGeometry>();
        try {
            Bake(m_Root, std::exp2(static_cast<float>(level)), *baked);
        } catch (const std::exception& error) {
            // Trying again in the next frame would cost as much, and fail as well: the level stays empty.
            geometry = std::make_shared<MeshGeometry>();
            geometry->Seal();
            throw std::runtime_error(
                fmt::format("{} cannot be baked: {}", Name().empty() ? "A mesh" : Name(), error.what()));
        }
        // Levels that come out alike are shared, so that their copies stay one draw call.
        const auto twin =
            std::ranges::find_if(m_Levels, [&](const auto& other) { return other && other->HasIndicesOf(*baked); });
        geometry = twin != m_Levels.end() ? *twin : baked;
    }
    return *geometry;
}

} // namespace Engine
