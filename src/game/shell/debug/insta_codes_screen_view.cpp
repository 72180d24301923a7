/*
 * Shows the debug menu and rebuilds its list from the debug service on each opening. Init must
 * come first, because it supplies the service that Show reads and connects the buttons. Show
 * discards the old holders, creates one for each group name, sizes them between two layout passes
 * and starts the routine that restores the scroll position. Close hides the menu and records that
 * position for the next opening.
 */
#include "game/shell/debug/insta_codes_screen_view.h"

#include "engine/core/waits.h"
#include "engine/scene/instantiate.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/shell/debug/debug_service.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Game::Service {

void InstaCodesScreenView::Fields(FieldList& fields) {
    fields.Add("m_GroupTemplate", m_GroupTemplate);
    fields.Add("m_CloseButton", m_CloseButton);
    fields.Add("m_BackButton", m_BackButton);
    fields.Add("m_TopButton", m_TopButton);
    fields.Add("m_DownButton", m_DownButton);
    fields.Add("m_GroupContent", m_GroupContent);
    fields.Add("m_ScrollRect", m_ScrollRect);
    fields.Add("m_Log", m_Log);
}

void InstaCodesScreenView::Init(Ref<DebugService> debugService) {
    m_DebugService = std::move(debugService);
    GetGameObject()->SetActive(false);
    UIExtensions::AddListener(m_BackButton, {this, &InstaCodesScreenView::Close});
    UIExtensions::AddListener(m_CloseButton, {this, &InstaCodesScreenView::Close});
    UIExtensions::AddListener(m_TopButton, {this, &InstaCodesScreenView::GoOnTop});
    UIExtensions::AddListener(m_DownButton, {this, &InstaCodesScreenView::GoToBottom});
}

void InstaCodesScreenView::Show() {
    // Screens that were shown since the last time lie after the menu.
    GetTransform()->SetAsLastSibling();
    GetGameObject()->SetActive(true);
    LogMessage("");

    // The exchange empties the map before the loop destroys the old holders, so CreateGroup finds
    // no stale entry and instantiates anew.
    for (const auto& [name, group] : std::exchange(m_ActionButtons, {}))
        DestroyImmediate(group->GetGameObject());
    for (const KeyGroup& group : m_DebugService->GetGroups())
        CreateGroup(group.Name, group.Actions);

    // Resize reads the height of a holder's content, which the first pass has to compute. The
    // second pass then arranges the list with the holders' new heights.
    Ui::UpdateLayout();
    for (const auto& [name, group] : m_ActionButtons)
        group->Resize();
    Ui::UpdateLayout();
    StartRoutine(RestorePosition());
}

// The position is set two frames after Show has rebuilt the list, not at once. On the first
// opening it is the initial 1, the top.
Task<> InstaCodesScreenView::RestorePosition() {
    co_await NextFrame();
    co_await NextFrame();
    m_ScrollRect->SetNormalizedPosition({0, m_LastKnownPosition});
}

void InstaCodesScreenView::Close() {
    GetGameObject()->SetActive(false);
    m_LastKnownPosition = m_ScrollRect->NormalizedPosition().y;
}

void InstaCodesScreenView::CreateGroup(const std::string& groupKey, const KeyActions& groupValue) {
    // The lookup inserts an empty reference for a new name, and the instance is stored through it.
    // If two groups share a name, the second finds the first one's holder and its buttons are
    // added there.
    Ref<KeyGroupHolder>& group = m_ActionButtons[groupKey];
    if (!group)
        group = Instantiate(m_GroupTemplate, m_GroupContent);
    group->SetGroupName(groupKey);
    group->AddChilds(groupValue);
}

void InstaCodesScreenView::GoOnTop() {
    m_ScrollRect->SetNormalizedPosition({0, 1});
}

void InstaCodesScreenView::GoToBottom() {
    m_ScrollRect->SetNormalizedPosition({0, 0});
}

} // namespace Orvalis::Game::Service
