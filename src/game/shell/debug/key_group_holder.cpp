/*
 * Builds the menu's sections: a holder makes a button for each action it is given, and a click on
 * that button dispatches the action. Sizing is a separate step, left to the caller once the
 * content has been laid out.
 */
#include "game/shell/debug/key_group_holder.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Game::Service {

void KeyActionButton::Fields(FieldList& fields) {
    fields.Add("m_Button", m_Button);
    fields.Add("m_Text", m_Text);
}

void KeyActionButton::AddAction(std::shared_ptr<KeyAction> action) {
    m_KeyAction = std::move(action);
    m_Text->SetText(m_KeyAction->ActionName);
    // The handler reads m_KeyAction at the time of the click, so the member's shared ownership
    // keeps the action alive for it.
    UIExtensions::AddClearListener(m_Button, {this, [this] { m_KeyAction->Dispatch(); }});
}

void KeyGroupHolder::Fields(FieldList& fields) {
    fields.Add("m_KeyActionButtonTemplate", m_KeyActionButtonTemplate);
    fields.Add("m_Content", m_Content);
    fields.Add("m_GroupName", m_GroupName);
    fields.Add("m_Width", m_Width);
}

// Appends without removing earlier buttons, which lets the menu merge groups of the same name.
void KeyGroupHolder::AddChilds(const KeyActions& actions) {
    for (const std::shared_ptr<KeyAction>& action : actions)
        Instantiate(m_KeyActionButtonTemplate, m_Content)->AddAction(action);
}

void KeyGroupHolder::Resize() {
    // Only the height follows the content: at the default width, content 300 high gives 940 by
    // 300.
    RectTransformOf(*this).SetSize({static_cast<float>(m_Width), m_Content->Size().y});
}

} // namespace Orvalis::Game::Service
