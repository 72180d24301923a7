#pragma once

#include "framework/gameloop/game_base.h"

#include <memory>

namespace Orvalis::Game {

/// The game's application root: its services, and the start-up sequence that ends with the load of the main scene.
/// No step has a time-out, so without the internet the first scene stays on screen until a time server answers.
class Game : public GameBase {
protected:
    Framework::Core::Dependencies GetServices() override;

private:
    Engine::Task<> InitFlow() override;
    void ConstructContext() override;
    void LocatorToContext(const Engine::Ref<Framework::Core::ILocator>& locator) override;

    std::shared_ptr<GameContext> m_GameContext;
};

} // namespace Orvalis::Game
