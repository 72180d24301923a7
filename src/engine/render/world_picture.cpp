#include "engine/render/world_picture.h"

#include "engine/core/globals.h"
#include "engine/core/live_list.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl/device.h"
#include "engine/render/graphics.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

void DrawSky(Gl::Device& device, const CameraView& view) {
    const Matrix4 clipToWorld = glm::inverse(view.ViewProjection());
    const auto corner = [&](float x, float y) {
        const Vector4 far = clipToWorld * Vector4(x, y, 1, 1);
        const Vector3 ray = glm::normalize(Vector3(far) / far.w - view.Position());
        return DrawVertex{.Position = {x, y, 0}, .Tint = {ray.x, ray.y, ray.z}};
    };
    const DrawVertex corners[] = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    DrawList list;
    list.AddQuads({Material::BuiltIn(BuiltInMaterial::Sky).Get()}, corners);
    device.Draw(list);
}

void DrawOpaque(Gl::Device& device, const RenderQueue& queue, bool large) {
    for (const RenderQueue::MeshGroup& group : queue.Opaque()) {
        if (group.Kind.Large == large)
            device.Draw(group);
    }
}

void DrawBlended(Gl::Device& device, const RenderQueue& queue, const CameraView& view) {
    DrawList list;
    for (const RenderQueue::SeeThrough& item : queue.Blended()) {
        if (item.Batch) {
            item.Batch->Fill(list, view);
        } else {
            device.Draw(list);
            list.Clear();
            device.Draw(item.Single);
        }
    }
    device.Draw(list);
}

} // namespace

void DrawWorld(const Camera& camera, RenderTexture& target, int samples) {
    Gl::Device* device = Gl::Device::Find();
    if (!device)
        return;

    const CameraView view = camera.View(target.Width(), target.Height());
    const Atmosphere atmosphere = Environment::Current();
    RenderQueue queue(view, atmosphere.FogEnd);
    Global<LiveList<Renderer>>().ForEach([&](const Renderer& renderer) {
        if (camera.SeesLayer(renderer.GetGameObject()->Layer()))
            renderer.Submit(queue);
    });
    queue.Sort();

    atmosphere.Publish(Graphics::Globals());
    Graphics::Globals().SetVector("_CameraPosition", {view.Position(), 1});
    device->BeginWorld(target, samples, view.ViewProjection(), camera.Background().value_or(atmosphere.Horizon));
    // Ground and sky are many pixels and few triangles: they get filled while the rest is still being prepared.
    DrawOpaque(*device, queue, true);
    if (!camera.Background())
        DrawSky(*device, view);
    device->Flush();
    DrawOpaque(*device, queue, false);
    DrawBlended(*device, queue, view);
    device->EndWorld(target);
}

} // namespace Engine
