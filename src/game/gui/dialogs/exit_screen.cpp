/*
 * Connects the dialog's OK button to quitting the application. The button is a serialised field,
 * so it must be loaded before Initialize attaches the listener.
 */
#include "game/gui/dialogs/exit_screen.h"

#include "engine/application.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Gui {

void ExitScreen::Fields(FieldList& fields) {
    SlidingScreen::Fields(fields);
    fields.Add("m_OkButton", m_OkButton);
}

void ExitScreen::Initialize(Ref<IContext>) {
    UIExtensions::AddListener(m_OkButton, {this, &ExitScreen::ExitApplication});
}

void ExitScreen::ExitApplication() {
    Application::Quit();
}

} // namespace Orvalis::Game::Gui
