/*
 * Connects the two buttons of the profile dialog to their handlers and disconnects them at
 * teardown. Both button references must be filled before Initialize runs, as it passes them on
 * without a presence check.
 */
#include "game/gui/dialogs/select_profile_screen.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"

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
    UIExtensions::AddListener(m_ServerButton, {this, &SelectProfileScreen::SelectServer});
    UIExtensions::AddListener(m_LocalButton, {this, &SelectProfileScreen::SelectLocal});
}

void SelectProfileScreen::DeInitialize() {
    m_User = nullptr;
    // Names the same object and method as the AddListener call, so that exactly this handler is
    // taken off.
    UIExtensions::RemoveListener(m_ServerButton, {this, &SelectProfileScreen::SelectServer});
    UIExtensions::RemoveListener(m_LocalButton, {this, &SelectProfileScreen::SelectLocal});
}

} // namespace Gui::Screens
