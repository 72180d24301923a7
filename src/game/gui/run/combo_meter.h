#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"

namespace Engine {
class Image;
}

namespace Gameplay {
class EnemyDirector;
}

namespace Gui::Widgets {

/// A bar that shows how full the enemy director's combo meter is.
class ComboMeter final : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

private:
    void Update() override;

    Engine::Ref<Engine::Image> m_Fill;
    Engine::Ref<Gameplay::EnemyDirector> m_EnemyDirector;
};

} // namespace Gui::Widgets
