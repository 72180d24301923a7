/*
 * Declares a reward dialog that stores no amount itself: the credits stay in the service, which is
 * asked before each show and told when they are consumed.
 */
#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"
#include "framework/screens/text_helper.h"

namespace Engine {
class Button;
}

namespace Orvalis::Game::Ads {
class IAdsOfferwallCreditsService;
}

namespace Gui::Screens {

/// Announces the credits earned on the offerwall. Only its button clears them.
class OfferwallRewardScreen final : public Framework::Screens::ScreenView<OfferwallRewardScreen>,
                                    public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    // Drops the service that ConsumeCredits and OnSetupBeforeShow both dereference, so Initialize
    // has to run again before either is used.
    void DeInitialize() override { m_AdsOfferwallCreditsService = nullptr; }

    void ConsumeCredits();

private:
    Engine::Task<> OnSetupBeforeShow() override;

    Engine::Ref<Engine::Button> m_ConsumeButton;
    Engine::Ref<Framework::Screens::TextHelper> m_DescriptionText;

    Engine::Ref<Orvalis::Game::Ads::IAdsOfferwallCreditsService> m_AdsOfferwallCreditsService;
};

} // namespace Gui::Screens
