#include "game/gui/dialogs/exit_screen.h"

#include "engine/application.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Gui {

void ExitScreen::Fields(FieldList& fields) {
    SlidingScreen::Fields(fields);
    fields.Add("m_OkButton", m_OkButton);
}

void ExitScreen::Initialize(Ref<IContext> /*context*/) {
    m_OkButton->OnClick.Add({this, &ExitScreen::ExitApplication});
}

void ExitScreen::ExitApplication() {
    Application::Quit();
}

} // namespace Orvalis::Game::Gui
