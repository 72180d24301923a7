#pragma once

#include "game/monetisation/ads/i_ads_service.h"
#include "game/shell/scenes/scene_screen_holder.h"

namespace Orvalis::Game {

namespace Service {
class MainSceneCommandService;
}

/// The main scene's screens. They make room for the banner, and a change of the top one may bring up popups.
class GameScreenHolder final : public SceneScreenHolder, public Ads::IBannerSizeListener {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override { m_AdsService->UnregisterBannerSizeListener(this); }

    void ProcessBannerHeight(float bannerHeightPixels) override;

private:
    void OnTopScreenChanged(ScreenType fromScreen, ScreenType toScreen) override;

    /// Both are optional.
    Engine::Ref<Engine::RectTransform> m_ScreensRootTransform;
    Engine::Ref<Engine::RectTransform> m_BannerBackground;

    Engine::Ref<Service::MainSceneCommandService> m_CommandService;
    Engine::Ref<Ads::IAdsService> m_AdsService;
};

} // namespace Orvalis::Game
