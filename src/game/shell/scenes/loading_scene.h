#pragma once

#include "framework/gameloop/base_scene.h"

#include <memory>

namespace Orvalis::Game {

namespace Gui::Widget {
class ProgressBarWidget;
}

/// The root of the scene that covers every scene change. While it is active its bar shows the change's progress.
class LoadingScene final : public GameLoop::BaseScene {
public:
    void Fields(Engine::FieldList& fields) override;
    Engine::Task<> Activate(std::shared_ptr<Framework::Core::RuntimeDataDelivery> dataDelivery) override;
    void DeActivate() override;

private:
    Engine::Ref<Gui::Widget::ProgressBarWidget> m_ProgressBar;
};

} // namespace Orvalis::Game
