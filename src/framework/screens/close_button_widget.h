#pragma once

#include "framework/screens/screen_widget.h"

namespace Engine {
class Button;
}

namespace Orvalis::Framework::Screens {

/// Makes a button close the screen that it is on.
class CloseButtonWidget : public ScreenWidget {
public:
    void Fields(Engine::FieldList& fields) override;
    void CloseScreen();

protected:
    void OnShow(bool isOnTop) override;
    void OnHide(bool stayOnStack, bool isOnTop) override;

private:
    Engine::Ref<Engine::Button> m_Button;
};

} // namespace Orvalis::Framework::Screens
