/*
 * Listens to the button only while the widget is shown; a click asks the widget provider to close
 * the parent screen.
 */
#include "framework/screens/close_button_widget.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"

namespace Orvalis::Framework::Screens {

void CloseButtonWidget::Fields(Engine::FieldList& fields) {
    fields.Add("m_Button", m_Button);
}

void CloseButtonWidget::CloseScreen() {
    m_WidgetProvider->CloseParentScreen();
}

void CloseButtonWidget::OnShow(bool /*isOnTop*/) {
    UIExtensions::AddListener(m_Button, {this, &CloseButtonWidget::CloseScreen});
}

void CloseButtonWidget::OnHide(bool /*stayOnStack*/, bool /*isOnTop*/) {
    // Names the same object and method as `OnShow`, so the two must change together.
    UIExtensions::RemoveListener(m_Button, {this, &CloseButtonWidget::CloseScreen});
}

} // namespace Orvalis::Framework::Screens
