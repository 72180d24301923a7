/*
 * Turns the height of the ad banner into offsets for two rectangles: the screens give up the strip
 * that the banner covers, and a backdrop is stretched over it. The heights come from the ads
 * service, with which Initialize registers the holder. Changes of the top screen go a separate
 * way, straight on to the command service.
 */
#include "game/shell/scenes/game_screen_holder.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/shell/commands/main_scene_command_service.h"

#include <algorithm>

using namespace Engine;

namespace Orvalis::Game {

namespace {

/// How far the banner reaches into the canvas that the rectangle is on, in its units. On a tall screen the canvas
/// starts above the lower edge.
float BannerOverlap(const Ref<RectTransform>& rect, float pixels) {
    const Ref<Canvas> canvas = rect->GetComponentInParent<Canvas>();
    if (!canvas)
        return pixels;
    // The part of the banner below the canvas takes no room from it. A banner of 150 pixels on a
    // canvas that starts at 60 with a scale of 2 gives (150 - 60) / 2 = 45 units; one of 50 pixels
    // gives 0.
    return std::max(pixels - Ui::ScreenRect(RectTransformOf(*canvas)).Y, 0.0f) / canvas->ScreenScale();
}

} // namespace

void GameScreenHolder::Fields(FieldList& fields) {
    SceneScreenHolder::Fields(fields);
    fields.Add("m_ScreensRootTransform", m_ScreensRootTransform);
    fields.Add("m_BannerBackground", m_BannerBackground);
}

void GameScreenHolder::Initialize(Ref<Framework::Core::IContext> context) {
    // Fetched before the base class is set up, as OnTopScreenChanged uses it without a check.
    m_CommandService = context->Locator()->Get<Service::MainSceneCommandService>();
    m_AdsService = context->Locator()->Get<Ads::IAdsService>();
    m_AdsService->RegisterBannerSizeListener(this, /*refreshImmediately=*/false);
    SceneScreenHolder::Initialize(context);
}

void GameScreenHolder::ProcessBannerHeight(float bannerHeightPixels) {
    if (const Ref<RectTransform>& screens = m_ScreensRootTransform)
        screens->SetOffsets({0, BannerOverlap(screens, bannerHeightPixels)}, screens->OffsetMax());

    if (const Ref<RectTransform>& backdrop = m_BannerBackground) {
        backdrop->SetOffsets(backdrop->OffsetMin(), {0, BannerOverlap(backdrop, bannerHeightPixels)});
        backdrop->GetGameObject()->SetActive(bannerHeightPixels > 0);
    }
}

void GameScreenHolder::OnTopScreenChanged(ScreenType fromScreen, ScreenType toScreen) {
    m_CommandService->OnScreenChanged(fromScreen, toScreen);
}

} // namespace Orvalis::Game
