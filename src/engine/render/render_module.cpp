/*
 * Connects rendering to the rest of the engine: it registers the render types, ties two file
 * extensions to their importers, and hooks drawing into the frame loop's draw phase.
 */
#include "engine/assets/assets.h"
#include "engine/core/frame_loop.h"
#include "engine/modules.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/blob_shadow.h"
#include "engine/render/renderers/culling_group.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/mesh_row.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/serialization/type_registry.h"

namespace Engine {

void InstallRender() {
    RegisterTypes<BlobShadow, Camera, CullingGroup, Environment, Material, Mesh, MeshRenderer, MeshRow,
                  SpriteRenderer>();
    Assets::AddImporter(".svg", &Sprite::ImportSvg);
    // A lambda is needed because a constructor's address cannot be taken.
    Assets::AddImporter(".glsl", [](const std::string& file) { return std::make_shared<Shader>(file); });
    FrameLoop::Add(FramePhase::Draw, &Graphics::DrawFrame);
}

} // namespace Engine
