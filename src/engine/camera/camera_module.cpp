/*
 * Registers the camera components as types, and adds a step to the camera phase that advances each
 * enabled brain by the time of the frame.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_roster.h"
#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/core/time.h"
#include "engine/modules.h"
#include "engine/serialization/type_registry.h"

namespace Engine {

void InstallCamera() {
    RegisterTypes<CameraBrain, CameraNoise, VirtualCamera>();
    FrameLoop::Add(FramePhase::Cameras, [] {
        Global<CameraRoster>().Brains.ForEach([](CameraBrain& brain) { brain.Advance(Time::Delta()); });
    });
}

} // namespace Engine
