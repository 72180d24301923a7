#pragma once

#include "framework/gameloop/base_scene.h"
#include "game/shell/scenes/scene_screen_holder.h"

namespace Orvalis::Game {

/// Never shows a screen.
class InitScreenHolder final : public SceneScreenHolder {
private:
    void OnCloseLastScreen() override {}
};

/// The root of the scene with which the game is launched. It is initialised only at the end of the start-up sequence.
class InitScene final : public GameLoop::BaseScene {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    Framework::Core::Dependencies RegisterServices() override { return {m_GameScreenHolder}; }

    Engine::Ref<InitScreenHolder> m_GameScreenHolder;
};

} // namespace Orvalis::Game
