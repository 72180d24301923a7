#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"

namespace Engine {
class CanvasGroup;
}

namespace Gameplay {
class GameplayDirector;
}

namespace Gui::Widgets {

/// Fades a group out when the run-up to the final kick begins, which leaves the picture to the kick and the flight.
class KickFadeWidget final : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

private:
    void Update() override;

    Engine::Ref<Engine::CanvasGroup> m_Group;
    Engine::Ref<Gameplay::GameplayDirector> m_GameplayDirector;
};

} // namespace Gui::Widgets
