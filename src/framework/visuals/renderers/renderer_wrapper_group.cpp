/*
 * Gathers the renderers of an object tree into one list and applies each setter to every entry.
 * `SetGameObject` stores the root and has `Inicialize` build the list; renderers added to the tree
 * afterwards are not seen until that runs again. The getters rely on the order of the list,
 * because `First` simply takes its front entry.
 */
#include "framework/visuals/renderers/renderer_wrapper_group.h"

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/core/extensions/object_extensions.h"
#include "framework/visuals/renderers/texture_helper.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Orvalis::Framework::Core::Extensions;

namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core {

void RendererWrapperGroup::SetGameObject(const Ref<GameObject>& object) {
    m_GameObject = object;
    Inicialize();
}

// The address tells apart two first renderers that look alike, and the size shows that a new
// collection found more or fewer. A change of look in an entry behind the first does not show.
std::string RendererWrapperGroup::GetHasCodeWraper() const {
    const RendererPair first = First();
    const std::string renderer = first.Get() ? fmt::to_string(fmt::ptr(first.Get())) : "";
    return fmt::format("{}null{}{}", first.DescribeLook(), renderer, m_Renderes.size());
}

Vector4 RendererWrapperGroup::GetTextureCoords() const {
    return TextureHelper::kWholeTexture;
}

void RendererWrapperGroup::SetColor(const Color& color) {
    for (const RendererPair& pair : m_Renderes)
        pair.SetColor(color);
}

void RendererWrapperGroup::SetMaterial(const Ref<Engine::Material>& material) {
    for (const RendererPair& pair : m_Renderes)
        pair.SetMaterial(material);
}

void RendererWrapperGroup::SetMaterialDefault() {
    for (const RendererPair& pair : m_Renderes)
        pair.Restore();
}

void RendererWrapperGroup::Inicialize() {
    m_Renderes.clear();
    Collect(&AnyRenderer::Text);
    Collect(&AnyRenderer::Image);
    Collect(&AnyRenderer::RawImage);
    Collect(&AnyRenderer::SpriteRenderer);

    // `Get` cannot be null here, since each pair has just been given a live renderer.
    const auto objectOf = [](const RendererPair& pair) { return pair.Get()->GetGameObject(); };
    // Brings the root's own renderer to the front for `First`: A, B, root, C becomes root, B, A,
    // C.
    if (const auto onRoot = std::ranges::find(m_Renderes, m_GameObject, objectOf); onRoot != m_Renderes.end())
        std::iter_swap(onRoot, m_Renderes.begin());

    // Runs after the swap, so if the root itself is ignored, the next entry moves up to the front:
    // B in that example. An ignored renderer gets its default material back before it leaves the
    // list, as later setters no longer reach it.
    std::erase_if(m_Renderes, [&](const RendererPair& pair) {
        const bool isIgnored = std::ranges::count(m_IgnoringGameObjects, objectOf(pair)) != 0;
        if (isIgnored)
            pair.Restore();
        return isIgnored;
    });
}

void RendererWrapperGroup::SetAlpha(float alpha) {
    for (const RendererPair& pair : m_Renderes)
        pair.SetAlpha(alpha);
}

void RendererWrapperGroup::RendererPair::Restore() const {
    SetMaterialDefault();
    SetColor(DefaultColor);
}

template <class T>
void RendererWrapperGroup::Collect(Ref<T> AnyRenderer::* kind) {
    for (const Ref<T>& renderer : ObjectExtensions::GetComponentsWithChildren<T>(m_GameObject, false)) {
        RendererPair& pair = m_Renderes.emplace_back();
        pair.*kind = renderer;
        // The colour at the moment of collection is the one that `Restore` later puts back.
        pair.DefaultColor = renderer->GetColor();
    }
}

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core
