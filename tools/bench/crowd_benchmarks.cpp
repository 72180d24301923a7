/*
 * Times offscreen frames of three scenes, a bare sky, the crowd, and the crowd with its dialog
 * open, each at 0 and at 4 samples. Registering only stores the scenarios; when one runs,
 * MeasureScene creates the application, the window, the game's types and the scene in that order,
 * then steps them by a fixed frame time. ShowCrowd runs the same crowd in a visible window in real
 * time, without measuring.
 */
#include "crowd_benchmarks.h"

#include "crowd_scene.h"
#include "engine/application.h"
#include "engine/platform/run_loop.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/game_types.h"
#include "measuring.h"

using namespace Engine;

namespace Bench {
namespace {

constexpr double kFrameTime = 1.0 / 60;
/// Long enough for the confetti to fill the air.
constexpr int kWarmUpFrames = 90;
constexpr int kMeasuredFrames = 300;

enum class Content { SkyOnly, Crowd, CrowdAndDialog };

void MeasureScene(benchmark::State& state, Content content, int samples) {
    Application application;
    const Window window({.Screen = {.Samples = samples}, .Offscreen = true});
    Orvalis::Game::RegisterGameTypes();
    if (content == Content::SkyOnly)
        GameObject::Create("Camera")->AddComponent<Camera>();
    else
        CrowdScene().SetDialogOpen(content == Content::CrowdAndDialog);

    // Each call returns a FrameTimes of its own, so the 90 warm-up frames, 1.5 seconds of scene
    // time, are dropped and do not weigh on the 300 that are reported.
    const auto run = [&](int frames) {
        FrameTimes times;
        for (int frame = 0; frame < frames; ++frame) {
            times.BeginFrame();
            application.Step(kFrameTime);
            times.EndFrame();
        }
        return times;
    };
    run(kWarmUpFrames);
    run(kMeasuredFrames).Report(state);
}

} // namespace

void AddCrowdBenchmarks() {
    for (const auto& [samples, suffix] : {std::pair(0, "/1x"), std::pair(4, "/4x")}) {
        Add(std::string("Scene/Empty") + suffix, &MeasureScene, Content::SkyOnly, samples);
        Add(std::string("Scene/Crowd") + suffix, &MeasureScene, Content::Crowd, samples);
        Add(std::string("Scene/CrowdAndDialog") + suffix, &MeasureScene, Content::CrowdAndDialog, samples);
    }
}

void ShowCrowd() {
    Application application;
    Window window({.Title = "Crowd", .Screen = {.Samples = 4}});
    Orvalis::Game::RegisterGameTypes();
    const CrowdScene scene;
    RunInRealTime(application, window);
}

} // namespace Bench
