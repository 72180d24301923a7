/*
 * Lets a button close the screen its widget stands on, with a click handler that is added on show
 * and removed on hide.
 */
#include "framework/screens/screen_widget.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"

namespace Orvalis::Framework::Screens {

void CloseButtonWidget::Fields(Engine::FieldList& fields) {
    fields.Add("m_Button", m_Button);
}

void CloseButtonWidget::CloseScreen() {
    m_WidgetProvider->CloseParentScreen();
}

void CloseButtonWidget::OnShow(bool) {
    m_Button->OnClick.Add({this, &CloseButtonWidget::CloseScreen});
}

void CloseButtonWidget::OnHide(bool, bool) {
    // Has to name the same object and method as the Add in OnShow.
    m_Button->OnClick.Remove({this, &CloseButtonWidget::CloseScreen});
}

} // namespace Orvalis::Framework::Screens
