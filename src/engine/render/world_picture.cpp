#include "engine/render/world_picture.h"

#include "engine/core/globals.h"
#include "engine/core/live_list.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl/device.h"
#include "engine/render/graphics.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderers/culling_group.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

/// Covers only what lies above the horizon: below it the sky has the colour that the picture was cleared to.
void DrawSky(Gl::Device& device, const CameraView& view) {
    const Matrix4 clipToWorld = glm::inverse(view.ViewProjection());
    const auto ray = [&](float x, float y) {
        const Vector4 far = clipToWorld * Vector4(x, y, 1, 1);
        return Vector3(far) / far.w - view.Position();
    };
    const auto horizon = [&](float x) {
        return ray(x, -1).y >= 0 ? -1 : Lerp(-1.0f, 1.0f, InverseLerp(ray(x, -1).y, ray(x, 1).y, 0));
    };
    const auto corner = [&](float x, float y) {
        const Vector3 through = ray(x, y);
        return DrawVertex{.Position = {x, y, 0}, .Tint = {through.x, through.y, through.z}};
    };
    const float bottom = std::min(horizon(-1), horizon(1));
    const DrawVertex corners[] = {corner(-1, bottom), corner(1, bottom), corner(1, 1), corner(-1, 1)};
    DrawList list;
    list.AddQuads({Material::BuiltIn(BuiltInMaterial::Sky).Get()}, corners);
    device.Draw(list);
}

void SubmitRenderers(const Camera& camera, RenderQueue& queue) {
    const auto submit = [&](const Renderer& renderer) {
        if (camera.SeesLayer(renderer.GetGameObject()->Layer()))
            renderer.Submit(queue);
    };
    Global<LiveList<Renderer>>().ForEach(submit);
    Global<LiveList<CullingGroup>>().ForEach([&](CullingGroup& group) {
        if (queue.MayShow(group.WorldBounds()))
            group.Members().ForEach(submit);
    });
}

void DrawBlended(Gl::Device& device, const RenderQueue& queue, const CameraView& view) {
    DrawList list;
    for (const RenderQueue::SeeThrough& item : queue.Blended()) {
        if (item.Batch) {
            item.Batch->Fill(list, view);
        } else {
            device.Draw(list);
            list.Clear();
            device.Draw(std::span(&item.Single, 1));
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
    SubmitRenderers(camera, queue);
    queue.Sort();

    atmosphere.Publish(Graphics::Globals());
    Graphics::Globals().SetVector("_CameraPosition", {view.Position(), 1});
    device->BeginWorld(target, samples, view.ViewProjection(), camera.Background().value_or(atmosphere.Horizon));
    // Ground and sky are many pixels and few triangles: they get filled while the rest is still being prepared.
    device->Draw(queue.Large());
    if (!camera.Background())
        DrawSky(*device, view);
    device->Draw(queue.Small());
    DrawBlended(*device, queue, view);
    device->EndWorld(target);
}

} // namespace Engine
