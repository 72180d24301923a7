#pragma once

#include "engine/core/live_list.h"

namespace Engine {

class CameraBrain;
class VirtualCamera;

/// The enabled brains and virtual cameras, in the order in which they were enabled.
struct CameraRoster {
    LiveList<CameraBrain> Brains;
    LiveList<VirtualCamera> Cameras;
};

} // namespace Engine
