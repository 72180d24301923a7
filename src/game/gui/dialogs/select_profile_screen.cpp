#include "game/gui/dialogs/select_profile_screen.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Screens {

void SelectProfileScreen::Fields(FieldList& fields) {
    Screen::Fields(fields);
    fields.Add("m_ServerButton", m_ServerButton);
    fields.Add("m_LocalButton", m_LocalButton);
}

void SelectProfileScreen::Initialize(Ref<IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
    m_ServerButton->OnClick.Add({this, &SelectProfileScreen::SelectServer});
    m_LocalButton->OnClick.Add({this, &SelectProfileScreen::SelectLocal});
}

void SelectProfileScreen::DeInitialize() {
    m_User = nullptr;
    m_ServerButton->OnClick.Remove({this, &SelectProfileScreen::SelectServer});
    m_LocalButton->OnClick.Remove({this, &SelectProfileScreen::SelectLocal});
}

} // namespace Gui::Screens
