#include "engine/render/world_picture.h"

#include "engine/core/globals.h"
#include "engine/core/live_list.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/gl/device.h"
#include "engine/render/graphics.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderers/culling_group.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

/// In real pixels: what rasterising rounds, and what smoothing edges reaches beyond a triangle.
constexpr int kAreaMargin = 2;

/// What a target was last given, so that a picture which changes in a small part is drawn again only there.
struct Drawn {
    Lifeline Target;
    std::uint64_t Scene = 0;
    std::vector<RenderQueue::Sighting> Sightings; ///< Sorted.
    bool IsNoted = false;                         ///< Whether `Sightings` are those of the picture.
};

/// One for each target that a camera draws into.
struct DrawnPictures {
    std::vector<Drawn> Targets;

    Drawn& Of(const RenderTexture& target) {
        std::erase_if(Targets, [](const Drawn& drawn) { return *drawn.Target == nullptr; });
        const auto found = std::ranges::find_if(Targets, [&](const Drawn& drawn) { return *drawn.Target == &target; });
        return found != Targets.end() ? *found : Targets.emplace_back(Drawn{.Target = target.GetLifeline()});
    }
};

/// Everything that the whole picture depends on.
std::uint64_t SceneOf(const CameraView& view, const Atmosphere& atmosphere, const Camera& camera, int samples,
                      const RenderTexture& target) {
    const auto bytes = [](const auto& value) {
        return std::string_view(reinterpret_cast<const char*>(&value), sizeof(value));
    };
    std::string all;
    all.append(bytes(view.ViewProjection())).append(bytes(view.Position()));
    all.append(bytes(atmosphere.Sky)).append(bytes(atmosphere.Horizon)).append(bytes(atmosphere.SkyHeight));
    all.append(bytes(atmosphere.FogStart)).append(bytes(atmosphere.FogEnd)).append(bytes(atmosphere.ToSun));
    all.append(bytes(atmosphere.Sun)).append(bytes(atmosphere.AmbientAbove)).append(bytes(atmosphere.AmbientBelow));
    all.append(bytes(atmosphere.Rim));
    const Color background = camera.Background().value_or(Color{-1, -1, -1, -1});
    all.append(bytes(background)).append(bytes(samples)).append(bytes(target.Width())).append(bytes(target.Height()));
    return std::hash<std::string>{}(all);
}

/// The real pixels in which a box may show. Of a box that reaches behind the camera, the part in front counts.
PixelRect AreaOf(const Bounds& bounds, const Matrix4& viewProjection, Vector2Int size) {
    constexpr float kNearest = 1e-4f;
    std::array<Vector4, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        corners[corner] = viewProjection * Vector4(bounds.Center + sign * bounds.Extents, 1);
    }
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    const auto take = [&](const Vector4& clip) {
        const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * Vector2(size);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    };
    for (int corner = 0; corner < 8; ++corner) {
        const Vector4& here = corners[corner];
        if (here.w > kNearest)
            take(here);
        // Where an edge of the box passes the camera's plane.
        for (const int axis : {1, 2, 4}) {
            const Vector4& there = corners[corner ^ axis];
            if ((corner & axis) == 0 && (here.w > kNearest) != (there.w > kNearest))
                take(glm::mix(here, there, (kNearest - here.w) / (there.w - here.w)));
        }
    }
    if (min.x > max.x)
        return {};
    // What lies at the plane itself projects to no finite place.
    const Vector2 limit(4.0f * Vector2(size));
    min = glm::clamp(min, -limit, limit);
    max = glm::clamp(max, -limit, limit);
    const Vector2Int low = glm::clamp(Vector2Int(glm::floor(min)) - kAreaMargin, Vector2Int(0), size);
    const Vector2Int high = glm::clamp(Vector2Int(glm::ceil(max)) + kAreaMargin, Vector2Int(0), size);
    return {low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0)};
}

/// The part of the picture that differs from what the target holds; empty if nothing changed. The areas of what was
/// drawn before are measured with the present view, which is the same.
PixelRect ChangedArea(const Drawn& before, const std::vector<RenderQueue::Sighting>& now, const CameraView& view,
                      Vector2Int size) {
    PixelRect changed;
    const auto add = [&](const RenderQueue::Sighting& sighting) {
        changed = changed.United(AreaOf(sighting.Reach, view.ViewProjection(), size));
    };
    for (const auto* list : {&before.Sightings, &now})
        std::ranges::for_each(*list, [&](const auto& sighting) {
            if (sighting.Animated)
                add(sighting);
        });
    // Both lists are sorted by key: what is in only one of them has appeared, moved, changed or gone.
    auto old = before.Sightings.begin();
    auto fresh = now.begin();
    while (old != before.Sightings.end() || fresh != now.end()) {
        if (old != before.Sightings.end() && old->Animated) {
            ++old;
        } else if (fresh != now.end() && fresh->Animated) {
            ++fresh;
        } else if (fresh == now.end() || (old != before.Sightings.end() && old->Key < fresh->Key)) {
            add(*old++);
        } else if (old == before.Sightings.end() || fresh->Key < old->Key) {
            add(*fresh++);
        } else {
            ++old;
            ++fresh;
        }
    }
    return changed;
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

bool KeepsItsView(const Camera& camera, const RenderTexture& target, int samples) {
    Drawn& drawn = Global<DrawnPictures>().Of(target);
    const std::uint64_t scene =
        SceneOf(camera.View(target.Width(), target.Height()), Environment::Current(), camera, samples, target);
    if (drawn.Scene == scene)
        return true;
    drawn = {.Target = target.GetLifeline(), .Scene = scene};
    return false;
}

PixelRect DrawWorld(const Camera& camera, RenderTexture& target, int samples, bool keeps) {
    Gl::Device* device = Gl::Device::Find();
    if (!device)
        return {};

    const CameraView view = camera.View(target.Width(), target.Height());
    const Atmosphere atmosphere = Environment::Current();
    // A picture whose view, light and things are as they were keeps its pixels, and one where only a few things
    // changed is drawn again only around them: on a resting screen the world behind it costs next to nothing. While
    // the view moves, as in a run, nothing is noted.
    Drawn* drawn = keeps ? &Global<DrawnPictures>().Of(target) : nullptr;
    const std::uint64_t scene = drawn ? SceneOf(view, atmosphere, camera, samples, target) : 0;
    const bool stays = drawn && drawn->Scene == scene;
    RenderQueue queue(view, atmosphere.FogEnd, stays);
    SubmitRenderers(camera, queue);
    queue.Sort();

    const Vector2Int size(target.Width(), target.Height());
    std::optional<PixelRect> area;
    if (drawn) {
        std::vector<RenderQueue::Sighting> sightings(queue.Sightings().begin(), queue.Sightings().end());
        std::ranges::sort(sightings);
        if (stays && drawn->IsNoted)
            area = ChangedArea(*drawn, sightings, view, size);
        drawn->Scene = scene;
        drawn->Sightings = std::move(sightings);
        drawn->IsNoted = stays;
    }
    if (area && area->IsEmpty())
        return {};

    atmosphere.Publish(Graphics::Globals());
    Graphics::Globals().SetVector("_CameraPosition", {view.Position(), 1});
    device->BeginWorld(target, samples, view.ViewProjection(), camera.Background().value_or(atmosphere.Horizon), area);
    // Ground and sky are many pixels and few triangles: they get filled while the rest is still being prepared.
    device->Draw(queue.Large());
    if (!camera.Background())
        DrawSky(*device, view);
    device->Draw(queue.Small());
    DrawBlended(*device, queue, view);
    device->EndWorld(target);
    return area.value_or(PixelRect{0, 0, size.x, size.y});
}

} // namespace Engine
