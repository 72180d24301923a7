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
#include <array>
#include <deque>
#include <iterator>
#include <map>
#include <span>
#include <vector>

namespace Engine {
namespace {

/// Marks an overlay's material whose only transparency is that of its vertices.
constexpr std::string_view kSolidKeyword = "SOLID";

/// In real pixels: what rasterising rounds, and what smooth edges reach beyond a quad.
constexpr int kAreaMargin = 2;

/// One quad of the overlays, as it was drawn.
struct OverlayQuad {
    DrawState State;
    /// Its material and texture by serial, not by address alone, which a later one may take.
    std::uint64_t LookSerial = 0;
    std::uint64_t PictureSerial = 0;
    std::uint64_t LookStamp = 0;
    std::size_t PicturePatches = 0; ///< A page of glyphs gains them.
    std::array<DrawVertex, 4> Corners;
    bool Animated = false;

    bool operator==(const OverlayQuad& other) const {
        const auto same = [](const DrawVertex& a, const DrawVertex& b) {
            return a.Position == b.Position && a.Uv == b.Uv && a.Tint == b.Tint;
        };
        return !Animated && !other.Animated && State == other.State && LookSerial == other.LookSerial &&
               PictureSerial == other.PictureSerial && LookStamp == other.LookStamp &&
               PicturePatches == other.PicturePatches && std::ranges::equal(Corners, other.Corners, same);
    }
};

/// What the picture holds from the frame before.
struct Kept {
    std::vector<OverlayQuad> Overlays;
    bool ShowsWorld = false;
    std::uint64_t GlobalTextures = 0;
    bool IsValid = false;
};

struct State {
    std::multimap<int, Graphics::Overlay> Overlays;
    std::deque<std::pair<Ref<Material>, std::vector<std::string>>> Unprepared;
    /// A driver may get ready for one kind of texture at a time: like the picture, it has no power of two for a side.
    std::shared_ptr<RenderTexture> StandIn = std::make_shared<RenderTexture>(3, 3);
    LiveList<RenderPass> Passes;
    ShaderProperties Globals;
    std::shared_ptr<RenderTexture> Picture;
    /// The world alone, kept from frame to frame: see `DrawWorld`.
    std::shared_ptr<RenderTexture> World;
    DrawList OverlayList;
    Kept Picked;
    bool DrawsEveryFrame = true;
};

/// True if it had to be made anew.
bool SizeToViewport(std::shared_ptr<RenderTexture>& picture) {
    const PixelRect viewport = Display::Viewport();
    const int width = std::max(viewport.Width, 1);
    const int height = std::max(viewport.Height, 1);
    if (picture && picture->Width() == width && picture->Height() == height)
        return false;
    picture = std::make_shared<RenderTexture>(width, height);
    return true;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

std::vector<OverlayQuad> QuadsOf(const DrawList& list) {
    constexpr int kIndicesPerQuad = 6;
    std::vector<OverlayQuad> quads;
    for (const auto& [state, first, count] : list.Batches()) {
        const bool animated =
            (state.Look && state.Look->IsAnimated()) || dynamic_cast<const RenderTexture*>(state.Picture) != nullptr;
        const auto* glyphs = dynamic_cast<const CoverageTexture*>(state.Picture);
        const std::size_t patches = glyphs ? glyphs->Patches().size() : 0;
        for (std::uint32_t i = first; i < first + count; i += kIndicesPerQuad) {
            OverlayQuad& quad =
                quads.emplace_back(OverlayQuad{.State = state,
                                               .LookSerial = state.Look ? state.Look->Serial() : 0,
                                               .PictureSerial = state.Picture ? state.Picture->Serial() : 0,
                                               .LookStamp = state.Look ? state.Look->Stamp() : 0,
                                               .PicturePatches = patches,
                                               .Animated = animated});
            std::ranges::copy(list.Vertices().subspan(list.Indices()[i], quad.Corners.size()), quad.Corners.begin());
        }
    }
    return quads;
}

/// The real pixels that differ between two lists of overlays. Whatever lies between their longest common start and
/// end may have changed, in what it shows or in its order.
PixelRect ChangedArea(std::span<const OverlayQuad> before, std::span<const OverlayQuad> now, Vector2Int size) {
    const auto [oldFirst, newFirst] = std::ranges::mismatch(before, now);
    const auto [oldLast, newLast] = std::ranges::mismatch(before.rbegin(), std::make_reverse_iterator(oldFirst),
                                                          now.rbegin(), std::make_reverse_iterator(newFirst));
    const Vector2 pixelsPerUnit = Vector2(size) / Display::Size();
    PixelRect changed;
    const auto add = [&](const OverlayQuad& quad) {
        Vector2 min(quad.Corners[0].Position);
        Vector2 max = min;
        for (const DrawVertex& corner : quad.Corners) {
            min = glm::min(min, Vector2(corner.Position));
            max = glm::max(max, Vector2(corner.Position));
        }
        const Vector2Int low =
            glm::clamp(Vector2Int(glm::floor(min * pixelsPerUnit)) - kAreaMargin, Vector2Int(0), size);
        const Vector2Int high =
            glm::clamp(Vector2Int(glm::ceil(max * pixelsPerUnit)) + kAreaMargin, Vector2Int(0), size);
        changed = changed.United({low.x, low.y, high.x - low.x, high.y - low.y});
    };
    std::for_each(oldFirst, oldLast.base(), add);
    std::for_each(newFirst, newLast.base(), add);
    return changed;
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
    State& state = Global<State>();
    const bool isNew = SizeToViewport(state.Picture);
    RenderTexture& picture = *state.Picture;
    Gl::Device* device = Gl::Device::Find();
    const Ref<Camera> camera = Camera::Main();
    state.Globals.SetFloat("_Time", static_cast<float>(Time::Now()));
    if (device)
        device->BeginFrame();

    const DrawList& overlays = device ? CollectOverlays() : state.OverlayList;
    const bool hasPasses = state.Passes.Size() > 0;
    const bool showsWorld = camera && (hasPasses || !HidesTheWorld(overlays));

    // The picture is drawn again only where the world or the overlays changed. A pass may change any of it.
    const Vector2Int size(picture.Width(), picture.Height());
    const PixelRect whole{0, 0, size.x, size.y};
    std::vector<OverlayQuad> quads = device ? QuadsOf(overlays) : std::vector<OverlayQuad>{};
    Kept& kept = state.Picked;
    const bool keeps = kept.IsValid && !isNew && !hasPasses && kept.ShowsWorld == showsWorld &&
                       kept.GlobalTextures == state.Globals.TextureStamp();
    // Apart, so that a change in the world and one in the overlays far from it do not cost the space between them.
    std::vector<PixelRect> areas;
    const auto add = [&](PixelRect area) {
        for (auto other = areas.begin(); other != areas.end();) {
            if (Overlap(*other, area)) {
                area = area.United(*other);
                areas.erase(other);
                other = areas.begin();
            } else {
                ++other;
            }
        }
        if (!area.IsEmpty())
            areas.push_back(area);
    };
    add(keeps ? ChangedArea(kept.Overlays, quads, size) : whole);
    kept = {.Overlays = std::move(quads),
            .ShowsWorld = showsWorld,
            .GlobalTextures = state.Globals.TextureStamp(),
            .IsValid = device && !hasPasses};
    const auto limit = [&](const PixelRect& area) { return area == whole ? std::nullopt : std::optional(area); };

    if (showsWorld) {
        SizeToViewport(state.World);
        if (KeepsItsView(*camera, *state.World, Display::Samples())) {
            add(DrawWorld(*camera, *state.World, Display::Samples()));
            for (const PixelRect& area : areas) {
                if (device)
                    device->Copy(*state.World, picture, limit(area));
            }
        } else {
            // The world is drawn whole anyway: it need not be copied.
            add(whole);
            DrawWorld(*camera, picture, Display::Samples(), /*keeps=*/false);
        }
        RunPasses(RenderPassEvent::AfterRendering, picture);
    }
    if (device) {
        device->BeginFlat(picture, Display::Size());
        for (const PixelRect& area : areas) {
            device->LimitTo(limit(area));
            if (!showsWorld)
                device->Clear(kBlack);
            device->Draw(overlays);
        }
        device->LimitTo(std::nullopt);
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
