/*
 * Fills the length of an object's z axis with whole tiles and queues a mesh for each. The length
 * of the matrix's z column, divided by the tile length, gives the count, which is checked once on
 * loading and again in each Submit, because the object may have been stretched since. Refusal is
 * remembered in a flag, so later calls return at once.
 */
#include "engine/render/renderers/mesh_row.h"

#include "engine/core/launch_failure.h"
#include "engine/math/math.h"
#include "engine/render/render_queue.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

/// Far above the longest shipped row, which lays some 70 tiles along the longest road.
constexpr double kMostTiles = 4096;

/// Rounded half to even, as the engine rounds to whole numbers elsewhere.
double TileCount(const Matrix4& row, float tileLength) {
    // A row of 7.4 with tiles of 2 gives 3.7, so 4 tiles; one of 0.3 still gets 1.
    return std::max(RoundHalfEven(glm::length(row[2]) / tileLength), 1.0);
}

// Collects names from the object up to its root, then joins them backwards, as in Town/Road/Kerb.
std::string PathOf(const Transform& transform) {
    std::vector<const std::string*> names{&transform.GetGameObject()->Name()};
    for (auto parent = transform.Parent(); parent; parent = parent->Parent())
        names.push_back(&parent->GetGameObject()->Name());
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        path.append(path.empty() ? "" : "/").append(**name);
    return path;
}

} // namespace

void MeshRow::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("meshes", m_Meshes);
    fields.Add("tileLength", m_TileLength);
}

void MeshRow::OnAfterDeserialize() {
    // The negated test also refuses NaN, which would pass a plain comparison with 0.
    if (!(m_TileLength > 0))
        throw std::invalid_argument("a row's tileLength must be above 0");
    // As long as its template makes it; a road that stretches it is measured again as it is drawn.
    const double tiles = TileCount(GetTransform()->LocalToWorld(), m_TileLength);
    if (tiles > kMostTiles)
        throw std::invalid_argument(fmt::format("tileLength {} lays {} tiles along the row; a row lays at most {}",
                                                m_TileLength, tiles, kMostTiles));
}

void MeshRow::Submit(RenderQueue& queue) const {
    if (m_Meshes.empty() || m_IsRefused)
        return;
    const Material& material = MaterialOr(BuiltInMaterial::Lit);
    const Matrix4 row = GetTransform()->LocalToWorld();
    const double tiles = TileCount(row, m_TileLength);
    // Negated so that a NaN count is refused as well; past this point the count fits an int.
    if (!(tiles <= kMostTiles)) {
        m_IsRefused = true;
        EndLaunch(
            fmt::format("{}the row {}, stretched to {} m, would lay {} tiles of its tileLength; one lays at most {}",
                        ReadAt(), PathOf(*GetTransform()), glm::length(row[2]), tiles, kMostTiles));
        return;
    }

    const int count = static_cast<int>(tiles);
    const Vector4 step = row[2] / static_cast<float>(count);
    Matrix4 tile = row;
    // Scales a mesh of tileLength to one step: with 4 tiles of 2 on a length of 7.4, a step is
    // 1.85 and the scale 0.925.
    tile[2] = step / m_TileLength;
    for (int i = 0; i < count; ++i) {
        // Offsets are symmetric about the object's origin: 4 tiles sit at -1.5, -0.5, 0.5 and 1.5
        // steps.
        tile[3] = row[3] + step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        // A null entry still takes its turn and leaves a gap.
        if (const Ref<Mesh>& mesh = m_Meshes[i % m_Meshes.size()])
            queue.AddMesh(*mesh, material, tile, kWhite, SortingOrder());
    }
}

} // namespace Engine
