/*
 * Gives a rating dialog a star score and a record of how it was closed, two values kept apart so
 * that a reader can combine them. Both button handlers share CloseWith and differ only in the
 * state they pass.
 */
#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"

#include <array>
#include <vector>

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Orvalis::Game::Gui {

/// Asks for a rating. The caller reads `LastCloseState` and `Stars` once it has hidden; only its own two buttons
/// publish ON_RATE_US_CLOSED.
class RateUsScreen final : public Framework::Screens::ScreenView<RateUsScreen>,
                           public Framework::Core::IInitializable<> {
public:
    enum class CloseState { RateUsLater, RateUsClicked };

    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    int Stars() const { return m_Stars; }
    void SetStar(int starId);
    void RateButtonClick() { CloseWith(CloseState::RateUsClicked); }
    void LaterButtonClick() { CloseWith(CloseState::RateUsLater); }

    // Starts as RateUsLater, so code that looks before a button was pressed sees a postponement
    // and not a rating.
    CloseState LastCloseState = CloseState::RateUsLater;

protected:
    Engine::Task<> OnSetupBeforeShow() override;

private:
    void CloseWith(CloseState state);

    Engine::Ref<Engine::Button> m_RateButton;
    Engine::Ref<Engine::Button> m_LaterButton;
    // The array type fixes the star buttons at five; the images sit in a vector, whose length
    // nothing here bounds.
    std::array<Engine::Ref<Engine::Button>, 5> m_StarButtons;
    std::vector<Engine::Ref<Engine::Image>> m_StarImages;
    Engine::Ref<Engine::Sprite> m_EnabledStar;
    Engine::Ref<Engine::Sprite> m_DisabledStar;

    int m_Stars = 0;
};

} // namespace Orvalis::Game::Gui
