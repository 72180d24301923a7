#pragma once

#include "framework/screens/holder/screen_holder.h"

#include <typeindex>

namespace Orvalis::Framework::Screens {
class InputBlocker;
class ScreenLoadingOverlay;
} // namespace Orvalis::Framework::Screens

namespace Orvalis::Game {

/// What the screen holders of all the game's scenes share: screens from the settings' templates, the scene's input
/// blocker and a copy of the loading overlay.
class SceneScreenHolder : public Framework::Screens::ScreenHolder, public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    /// Leaves the screens as they are; they go with their scene.
    void DeInitialize() override {}

protected:
    using ScreenType = Framework::Screens::Core::OptionalScreenType;

    /// Asks whether to quit.
    void OnCloseLastScreen() override;
    void OnTopScreenChanged(ScreenType /*fromScreen*/, ScreenType /*toScreen*/) override {}
    void OnScreenClosed(std::type_index /*closedScreen*/, ScreenType /*topScreen*/) override {}

private:
    Engine::Ref<Framework::Screens::InputBlocker> m_InputBlocker;
    /// A template.
    Engine::Ref<Framework::Screens::ScreenLoadingOverlay> m_ScreenLoadingOverlay;
};

} // namespace Orvalis::Game
