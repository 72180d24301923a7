#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/textures/bitmap.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class DrawList;
class Material;
class RenderTexture;
class ShaderProperties;
class Texture;

enum class RenderPassEvent {
    AfterRendering, ///< The picture shows the world.
    AfterOverlays   ///< The picture shows the interface too.
};

/// Work on the frame's picture, done with `Graphics::Blit` in every frame that has a camera. It is called
/// without a window too, so that the game runs the same there.
class RenderPass : public Object {
public:
    virtual RenderPassEvent When() const = 0;
    virtual void Execute(RenderTexture& picture) = 0;
};

/// What the last frame cost.
struct DrawStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws the frame: the main camera's view, the passes, then the overlays. While `Display::CanDraw` is false,
/// everything here may be called and draws nothing.
namespace Graphics {

/// Fills a list with triangles in screen coordinates. It must not change the scene.
using Overlay = std::function<void(DrawList&)>;

/// For the life of the application. A higher order lies on top.
void AddOverlay(int order, Overlay overlay);
void AddPass(Ref<RenderPass> pass);
void RemovePass(const Ref<RenderPass>& pass);

/// Gets the driver ready to draw with that material as an overlay or a blit does, with a render texture for each of
/// `renderTextures` and the textures that it would find for the rest, so that the frame which first shows it does not
/// wait for that. One is readied a frame.
void Prepare(Ref<Material> material, std::vector<std::string> renderTextures = {});

/// Properties that every shader sees.
ShaderProperties& Globals();
/// Fills `target` through a sprite shader's material, with `source` as `_MainTex`.
void Blit(const Texture& source, RenderTexture& target, const Material& material);

/// Draws the scene as it is now, at the viewport's real resolution. All black when nothing draws.
Bitmap Screenshot();
/// When off, only screenshots and frames with a pass are drawn: for tools that run faster than real time.
void SetDrawsEveryFrame(bool draws);
/// Waits until all that was ordered is drawn: for measuring.
void Finish();
DrawStatistics Statistics();

/// The drawing phase calls this.
void DrawFrame();

} // namespace Graphics

} // namespace Engine
