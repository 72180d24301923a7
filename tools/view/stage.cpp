/*
 * Places an asset in the running application and aims a camera at it. The constructor shows the
 * asset by its kind, measures its meshes, then adds extras and ground; Frame uses that measurement
 * to place the camera and can be called again for each picture. Helper objects are built from JSON
 * through the same asset loading as the templates.
 */
#include "stage.h"

#include "engine/assets/assets.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/textures/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace Engine;

namespace View {
namespace {

constexpr std::string_view kSceneFolder = "Scenes/";
constexpr float kCloseUpFieldOfView = 30;
constexpr float kGameFieldOfView = 60;

constexpr const char* kCanvas = R"({"rect": {}, "components": {"Canvas": {}, "CanvasScaler": {}}})";
constexpr const char* kCamera = R"({"components": {"Camera": {"depth": 1000, "near": 0.2}}})";
constexpr const char* kGround = R"({"components": {"MeshRenderer": {
    "mesh": {"type": "Mesh", "shape": "Quad", "size": 2000, "color": "#C9D3E0"},
    "material": {"type": "Material", "shader": "@Shaders/Checker", "vectors": {"_Cell": 1}}}}})";

// The number of files under View/ names the next one, so each added text must show up in that
// list. A parent spawned in the argument list is registered first and takes the lower number.
Ref<GameObject> Spawn(const std::string& json, const Ref<Transform>& parent = nullptr) {
    const std::string path = fmt::format("View/{}", Assets::List("View/").size());
    AssetFiles::AddText(path + ".json", json);
    return Instantiate(Assets::Load<GameObject>(path), parent);
}

void Show(const std::string& path) {
    if (path.starts_with(kSceneFolder)) {
        Scenes::Load(path.substr(kSceneFolder.size()));
        return;
    }
    const Ref<Object> asset = Assets::Load(path);
    if (asset.As<Mesh>()) {
        GameObject::Create(path)->AddComponent<MeshRenderer>()->SetMesh(asset.As<Mesh>());
    } else if (const Ref<Sprite> sprite = asset.As<Sprite>()) {
        Spawn(fmt::format(R"({{"rect": {{"size": [{}, {}]}}, "components": {{"Image": {{"sprite": "@{}"}}}}}})",
                          sprite->Size().x, sprite->Size().y, path),
              Spawn(kCanvas)->GetTransform());
    } else {
        const Ref<GameObject> original = Assets::Load<GameObject>(path);
        // A template with a rect but no canvas on its root needs one as parent.
        const bool needsCanvas = original->GetRectTransform() && !original->GetComponent<Canvas>();
        Instantiate(original, needsCanvas ? Spawn(kCanvas)->GetTransform() : nullptr)->SetActive(true);
    }
}

Bounds BoundsOfAllMeshes() {
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : Scenes::FindComponents<MeshRenderer>()) {
        if (!renderer->GetMesh())
            continue;
        const Bounds bounds = renderer->GetMesh()->LocalBounds().Transformed(renderer->GetTransform()->LocalToWorld());
        all = all ? all->United(bounds) : bounds;
    }
    // With no mesh to measure, a box around kUp with extents of 1 stands in, so the camera still
    // has something to frame.
    return all.value_or(Bounds{kUp, Vector3(1)});
}

} // namespace

Stage::Stage(const std::string& asset, const std::vector<std::string>& extras, bool withGround) {
    Show(asset);
    // Measured before the extras and the ground arrive, as their meshes would otherwise widen the
    // box and push the camera back.
    m_Subject = BoundsOfAllMeshes();
    for (const std::string& extra : extras)
        Show(extra);
    // The ground lies 0.01 below the lower of the subject's bottom and zero, so that touching
    // faces don't flicker: a bottom at -0.5 gives -0.51, one at 0.3 gives -0.01.
    if (withGround && !asset.starts_with(kSceneFolder))
        Spawn(kGround)->GetTransform()->SetPosition({0, std::min(m_Subject.Min().y, 0.0f) - 0.01f, 0});
}

void Stage::Frame(const Framing& framing) {
    // Once the stage has spawned its own camera, later calls must keep moving that one, hence the
    // first test.
    if (!m_Camera && Camera::Main() && !framing.Position)
        return;
    if (!m_Camera)
        m_Camera = Spawn(kCamera);

    const float fieldOfView = framing.FieldOfView.value_or(framing.Position ? kGameFieldOfView : kCloseUpFieldOfView);
    // Scaled by the aspect ratio in a portrait picture, where the width is the tighter side. At
    // 540x960 and 30 degrees it is 0.268 * 0.5625 = 0.151, so a half diagonal of 1.73 puts the
    // camera about 11.5 away.
    const float slope = std::tan(glm::radians(fieldOfView) / 2) * std::min(Display::Size().x / Display::Size().y, 1.0f);
    const Vector3 target = framing.Target.value_or(m_Subject.Center);
    const Vector3 heading = FromEuler({framing.Pitch, framing.Yaw, 0}) * kForward;

    m_Camera->GetComponent<Camera>()->SetFieldOfView(fieldOfView);
    m_Camera->GetTransform()->SetPosition(
        framing.Position.value_or(target - heading * glm::length(m_Subject.Extents) / slope));
    m_Camera->GetTransform()->LookAt(target);
}

} // namespace View
