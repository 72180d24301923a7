#include "engine/render/renderers/mesh_row.h"

#include "engine/render/render_queue.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void MeshRow::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("meshes", m_Meshes);
    fields.Add("tileLength", m_TileLength);
}

void MeshRow::OnAfterDeserialize() {
    if (m_TileLength <= 0)
        throw std::invalid_argument("a row's tileLength must be above 0");
}

void MeshRow::Submit(RenderQueue& queue) const {
    if (m_Meshes.empty())
        return;
    const Material& material = MaterialOr(BuiltInMaterial::Lit);
    const Matrix4 row = GetTransform()->LocalToWorld();
    const int count = std::max(RoundToInt(glm::length(row[2]) / m_TileLength), 1);
    const Vector4 step = row[2] / static_cast<float>(count);

    Matrix4 tile = row;
    tile[2] = step / m_TileLength;
    for (int i = 0; i < count; ++i) {
        tile[3] = row[3] + step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        if (const Ref<Mesh>& mesh = m_Meshes[i % m_Meshes.size()])
            queue.AddMesh(*mesh, material, tile, kWhite, SortingOrder());
    }
}

} // namespace Engine
