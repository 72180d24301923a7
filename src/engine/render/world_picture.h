#pragma once

namespace Engine {

class Camera;
class RenderTexture;

/// Draws what a camera sees: solid things and the sky, then all that is see-through.
/// `samples` above 1 smooths the edges.
void DrawWorld(const Camera& camera, RenderTexture& target, int samples);

} // namespace Engine
