#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"

namespace Engine {
class RectTransform;
}

namespace Gui::Screens {

/// A screen whose "m_Panel" drops in from one height of its own above, and leaves the same way.
class SlidingScreen : public Framework::Screens::Screen {
public:
    void Fields(Engine::FieldList& fields) override;

protected:
    Engine::Task<> OnFadeIn() override;
    Engine::Task<> OnFadeOut() override;

    /// Makes the screen's own rectangle the panel, whatever the template says.
    void SlideWholeScreen();

private:
    Engine::Task<> SlideTo(float y, float seconds);

    Engine::Ref<Engine::RectTransform> m_Panel;
};

/// The base of a sliding screen class, with or without a set-up argument.
template <class TScreen, class TData1 = void>
using SlidingScreenView = Framework::Screens::ScreenView<TScreen, TData1, SlidingScreen>;

} // namespace Gui::Screens
