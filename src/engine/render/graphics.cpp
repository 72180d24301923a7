#include "engine/render/graphics.h"

#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/core/live_list.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/shader_properties.h"
#include "engine/render/world_picture.h"

#include <algorithm>
#include <deque>
#include <map>
#include <span>
#include <vector>

namespace Engine {
namespace {

/// Marks an overlay's material whose only transparency is that of its vertices.
constexpr std::string_view kSolidKeyword = "SOLID";

struct State {
    std::multimap<int, Graphics::Overlay> Overlays;
    std::deque<std::pair<Ref<Material>, std::vector<std::string>>> Unprepared;
    /// A driver may get ready for one kind of texture at a time: like the picture, it has no power of two for a side.
    std::shared_ptr<RenderTexture> StandIn = std::make_shared<RenderTexture>(3, 3);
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
            FrameLoop::RunLogged(pass.Name(), [&] { pass.Execute(picture); });
    });
}

const DrawList& CollectOverlays() {
    DrawList& list = Global<State>().OverlayList;
    list.Clear();
    for (const auto& [order, overlay] : Global<State>().Overlays)
        FrameLoop::RunLogged("Overlay", [&] { overlay(list); });
    return list;
}

bool IsSolid(const DrawState& state) {
    return !state.Clip && (state.Look ? state.Look->IsKeywordEnabled(kSolidKeyword) : !state.Picture);
}

/// What a quad hides, if it is opaque and upright. Its corners start at the bottom left.
Rect HiddenBy(std::span<const DrawVertex> quad) {
    const bool opaque = std::ranges::all_of(quad, [](const DrawVertex& vertex) { return vertex.Tint.A >= 1; });
    const bool upright = quad[0].Position.x == quad[1].Position.x || quad[0].Position.y == quad[1].Position.y;
    return opaque && upright ? Rect::FromMinMax(Vector2(quad[0].Position), Vector2(quad[2].Position)) : Rect{};
}

/// Whether solid bands fill the screen from bottom to top, as a dialog's backdrop and the banner do.
bool HidesTheWorld(const DrawList& list) {
    constexpr float kSlack = 0.25f; // Of a pixel.
    constexpr int kIndicesPerQuad = 6;
    std::vector<Rect> bands;
    for (const auto& [state, first, count] : list.Batches()) {
        for (std::uint32_t i = first; IsSolid(state) && i < first + count; i += kIndicesPerQuad) {
            const Rect area = HiddenBy(list.Vertices().subspan(list.Indices()[i], 4));
            if (area.Min().x < kSlack && area.Max().x > Display::Size().x - kSlack)
                bands.push_back(area);
        }
    }
    std::ranges::sort(bands, {}, [](const Rect& band) { return band.Min().y; });
    float hiddenUpTo = 0;
    for (const Rect& band : bands) {
        if (band.Min().y < hiddenUpTo + kSlack)
            hiddenUpTo = std::max(hiddenUpTo, band.Max().y);
    }
    return hiddenUpTo > Display::Size().y - kSlack;
}

void PrepareNext(Gl::Device& device) {
    auto& unprepared = Global<State>().Unprepared;
    while (!unprepared.empty()) {
        const auto [material, renderTextures] = std::move(unprepared.front());
        unprepared.pop_front();
        if (material) {
            device.Prepare(*material, renderTextures, *Global<State>().StandIn);
            return;
        }
    }
}

RenderTexture& DrawPicture() {
    RenderTexture& picture = PictureOfViewport();
    Gl::Device* device = Gl::Device::Find();
    const Ref<Camera> camera = Camera::Main();
    Global<State>().Globals.SetFloat("_Time", static_cast<float>(Time::Now()));
    if (device)
        device->BeginFrame();

    const DrawList& overlays = device ? CollectOverlays() : Global<State>().OverlayList;
    const bool showsWorld = camera && (Global<State>().Passes.Size() > 0 || !HidesTheWorld(overlays));
    if (showsWorld) {
        DrawWorld(*camera, picture, Display::Samples());
        RunPasses(RenderPassEvent::AfterRendering, picture);
    }
    if (device) {
        device->BeginFlat(picture, Display::Size());
        if (!showsWorld)
            device->Clear(kBlack);
        device->Draw(overlays);
        PrepareNext(*device);
    }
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

void Graphics::Prepare(Ref<Material> material, std::vector<std::string> renderTextures) {
    Global<State>().Unprepared.emplace_back(std::move(material), std::move(renderTextures));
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
