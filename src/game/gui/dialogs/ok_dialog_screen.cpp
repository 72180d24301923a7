/*
 * Puts the caller's message into the dialog before it is shown, and closes the dialog from its OK
 * button.
 */
#include "game/gui/dialogs/ok_dialog_screen.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Screens {

void OkDialogScreen::Fields(FieldList& fields) {
    SlidingScreen::Fields(fields);
    fields.Add("m_OkButton", m_OkButton);
    fields.Add("m_DialogText", m_DialogText);
}

void OkDialogScreen::Initialize(Ref<IContext>) {
    UIExtensions::AddClearListener(m_OkButton, {this, &OkDialogScreen::CloseScreen});
}

Task<> OkDialogScreen::OnSetupBeforeShow(std::string text) {
    // Set before the function returns, so the task has nothing left to wait for.
    m_DialogText->SetText(text);
    return {};
}

} // namespace Gui::Screens
