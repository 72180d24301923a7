/*
 * Connects the interface to the engine: it registers the component types and hooks pointer input,
 * layout and drawing into the frame. Input and layout run in their own frame phases, while drawing
 * is an overlay of the graphics system.
 */
#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/modules.h"
#include "engine/render/graphics.h"
#include "engine/serialization/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/detail/pointer_router.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace Engine {
namespace {

constexpr int kOverlayOrder = 0;

} // namespace

void InstallUi() {
    RegisterTypes<Canvas, CanvasScaler, CanvasGroup, RectMask, Image, RawImage, Text>();
    RegisterTypes<Button, Slider, ScrollView, InputField, Dropdown>();
    RegisterTypes<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter>();

    // The router is looked up in each call, not bound when this is installed.
    FrameLoop::Add(FramePhase::Input, [] { Global<PointerRouter>().Update(); });
    // The same function that other code may call to get sizes early, so it has to bear running
    // more than once a frame.
    FrameLoop::Add(FramePhase::Layout, &Ui::UpdateLayout);
    Graphics::AddOverlay(kOverlayOrder, &Ui::Draw);
}

} // namespace Engine
