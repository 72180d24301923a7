/*
 * Holds what renderers share: their serialized fields, the choice of material and membership of
 * the global live list while enabled. A batch renderer queues itself whole, so Submit makes no
 * triangles; those come from Fill.
 */
#include "engine/render/renderers/renderer.h"

#include "engine/core/globals.h"
#include "engine/core/live_list.h"
#include "engine/render/render_queue.h"
#include "engine/serialization/codecs.h"

namespace Engine {

void Renderer::Fields(FieldList& fields) {
    fields.Add("material", m_Material);
    fields.Add("sortingOrder", m_SortingOrder);
}

const Material& Renderer::MaterialOr(BuiltInMaterial fallback) const {
    return m_Material ? *m_Material : *Material::BuiltIn(fallback);
}

void Renderer::OnEnable() {
    Global<LiveList<Renderer>>().Add(this);
}

void Renderer::OnDisable() {
    Global<LiveList<Renderer>>().Remove(this);
}

void BatchRenderer::Submit(RenderQueue& queue) const {
    queue.AddBatch(*this);
}

} // namespace Engine
