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
/// Nothing else may draw into it. Without `keeps`, the target is drawn whole and nothing is noted.
PixelRect DrawWorld(const Camera& camera, RenderTexture& target, int samples, bool keeps = true);

/// Whether the view, the light and the size are those of the last call for that target. If they are not, what it
/// holds is of no further use: while the view moves, the world may as well be drawn elsewhere.
bool KeepsItsView(const Camera& camera, const RenderTexture& target, int samples);

} // namespace Engine
