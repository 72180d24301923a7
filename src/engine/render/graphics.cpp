#include "engine/render/graphics.h"

#include "engine/core/globals.h"
#include "engine/core/live_list.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/materials/shader_properties.h"
#include "engine/render/world_picture.h"

#include <map>

namespace Engine {
namespace {

struct State {
    std::multimap<int, Graphics::Overlay> Overlays;
    LiveList<RenderPass> Passes;
    ShaderProperties Globals;
    std::shared_ptr<RenderTexture> Picture;
    DrawList OverlayList;
    bool DrawsEveryFrame = true;
};

RenderTexture& PictureOfViewport() {
    const PixelRect viewport = Display::Viewport();
    const int width = std::max(viewport.Width, 1);
    const int height = std::max(viewport.Height, 1);
    std::shared_ptr<RenderTexture>& picture = Global<State>().Picture;
    if (!picture || picture->Width() != width || picture->Height() != height)
        picture = std::make_shared<RenderTexture>(width, height);
    return *picture;
}

void RunPasses(RenderPassEvent event, RenderTexture& picture) {
    Global<State>().Passes.ForEach([&](RenderPass& pass) {
        if (pass.When() == event)
            RunLogged(pass.Name(), [&] { pass.Execute(picture); });
    });
}

void DrawOverlays(Gl::Device& device, RenderTexture& picture, bool overWorld) {
    DrawList& list = Global<State>().OverlayList;
    list.Clear();
    for (const auto& [order, overlay] : Global<State>().Overlays)
        RunLogged("Overlay", [&] { overlay(list); });
    device.BeginFlat(picture, Display::Size());
    if (!overWorld)
        device.Clear(kBlack);
    device.Draw(list);
}

RenderTexture& DrawPicture() {
    RenderTexture& picture = PictureOfViewport();
    Gl::Device* device = Gl::Device::Find();
    const Ref<Camera> camera = Camera::Main();
    Global<State>().Globals.SetFloat("_Time", static_cast<float>(Time::Now()));
    if (device)
        device->BeginFrame();
    if (camera) {
        DrawWorld(*camera, picture, Display::Samples());
        RunPasses(RenderPassEvent::AfterRendering, picture);
    }
    if (device)
        DrawOverlays(*device, picture, static_cast<bool>(camera));
    if (camera)
        RunPasses(RenderPassEvent::AfterOverlays, picture);
    return picture;
}

} // namespace

void Graphics::AddOverlay(int order, Overlay overlay) {
    Global<State>().Overlays.emplace(order, std::move(overlay));
}

void Graphics::AddPass(Ref<RenderPass> pass) {
    Global<State>().Passes.Add(pass);
}

void Graphics::RemovePass(const Ref<RenderPass>& pass) {
    Global<State>().Passes.Remove(pass);
}

ShaderProperties& Graphics::Globals() {
    return Global<State>().Globals;
}

void Graphics::Blit(const Texture& source, RenderTexture& target, const Material& material) {
    Gl::Device* device = Gl::Device::Find();
    if (!device)
        return;
    DrawList list;
    list.AddRect({&material, &source}, kUnitRect, kUnitRect, kWhite);
    device->BeginFlat(target, kUnitRect.Size());
    device->Draw(list);
}

Bitmap Graphics::Screenshot() {
    return DrawPicture().ReadPixels();
}

void Graphics::SetDrawsEveryFrame(bool draws) {
    Global<State>().DrawsEveryFrame = draws;
}

void Graphics::Finish() {
    if (Gl::Device* device = Gl::Device::Find())
        device->Finish();
}

DrawStatistics Graphics::Statistics() {
    const Gl::Device* device = Gl::Device::Find();
    return device ? device->Statistics() : DrawStatistics{};
}

void Graphics::DrawFrame() {
    if (!Global<State>().DrawsEveryFrame && Global<State>().Passes.Size() == 0)
        return;
    const RenderTexture& picture = DrawPicture();
    if (Gl::Device* device = Gl::Device::Find())
        device->Show(picture);
}

} // namespace Engine
