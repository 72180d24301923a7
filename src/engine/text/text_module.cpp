/*
 * Registers the font and text mesh types and hooks the debug overlay in twice: it is cleared in
 * the input phase and drawn as a graphics overlay.
 */
#include "engine/core/frame_loop.h"
#include "engine/modules.h"
#include "engine/render/graphics.h"
#include "engine/serialization/type_registry.h"
#include "engine/text/debug_overlay.h"
#include "engine/text/text_mesh.h"

namespace Engine {
namespace {

constexpr int kDebugOverlayOrder = 100;

} // namespace

void InstallText() {
    RegisterTypes<Font, TextMesh>();
    FrameLoop::Add(FramePhase::Input, &DebugOverlay::Clear);
    Graphics::AddOverlay(kDebugOverlayOrder, &DebugOverlay::Draw);
}

} // namespace Engine
