#pragma once

#include "engine/platform/display.h"

namespace Engine {

class Camera;
class RenderTexture;

/// Draws what a camera sees: solid things and the sky, then all that is see-through, and returns the part of the
/// target that changed. `samples` above 1 smooths the edges.
///
/// The target keeps its pixels from one call to the next: where the view, the light and everything drawn are as they
/// were, only the area of what appeared, moved, changed or went is drawn again, and nothing at all if none did.
/// Nothing else may draw into it.
PixelRect DrawWorld(const Camera& camera, RenderTexture& target, int samples);

} // namespace Engine
