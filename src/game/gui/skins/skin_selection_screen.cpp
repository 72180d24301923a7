/*
 * Builds one tile for each enabled skin at initialization and then keeps the tiles in step with
 * the user's data and the worn character. RefreshPage reads both afresh before each showing, after
 * a purchase and after a failed load. Tapping a tile and buying a skin both lead to
 * LoadCharacterTask, which clears the selection while the character loads and marks its tile
 * afterwards. m_ActiveWidget holds the marked tile or null, and while m_LoadingChar is set, taps
 * on tiles are ignored.
 */
#include "game/gui/skins/skin_selection_screen.h"

#include "engine/core/launch_failure.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "framework/core/extensions/tween_extensions.h"
#include "framework/core/extensions/ui_extensions.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/gameplay/cameras/camera_manager.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/gui/skins/skin_button_widget.h"

#include <algorithm>
#include <exception>
#include <string>

using namespace Engine;
using namespace Framework::Core;
using namespace Settings;
using Quenwick::Settings::SettingsManager;

namespace Gui::Screens {
namespace {

// The panel's anchored y while it is out of view. It rests at 0, so both slides run between these
// two values.
constexpr float kHiddenY = -850;
constexpr float kSlideSeconds = 0.2f;
constexpr float kGlimpseOfTheNextRow = 34;

/// By their order, and among equals as listed.
std::vector<CharacterSkinSetting> EnabledSkins() {
    std::vector<CharacterSkinSetting> skins;
    for (const CharacterSkinSetting& skin : SettingsManager::GeneralSettings()->CharacterSkins) {
        // upper_bound finds the place behind all skins of the same order, which keeps equals as
        // listed. Skins A, B and C with orders 2, 1 and 2 come out as B, A, C.
        if (skin.Enabled)
            skins.insert(std::ranges::upper_bound(skins, skin.Order, {}, &CharacterSkinSetting::Order), skin);
    }
    return skins;
}

} // namespace

void SkinSelectionScreen::Fields(FieldList& fields) {
    ScreenView::Fields(fields);
    fields.Add("m_Panel", m_Panel);
    fields.Add("m_CloseButton", m_CloseButton);
    fields.Add("m_BuyButton", m_BuyButton);
    fields.Add("m_BuyPrice", m_BuyPrice);
    fields.Add("m_SkinsView", m_SkinsView);
    fields.Add("m_SkinButtonTemplate", m_SkinButtonTemplate);
    fields.Add("m_NewSkinUnlockBoughtSound", m_NewSkinUnlockBoughtSound);
    fields.Add("m_NotEnoughCoinsSound", m_NotEnoughCoinsSound);
}

void SkinSelectionScreen::Initialize(Ref<IContext> context) {
    const Ref<ILocator> locator = context->Locator();
    m_GameplayDirector = locator->Get<Gameplay::GameplayDirector>();
    m_LevelDirector = locator->Get<Gameplay::LevelDirector>();
    m_User = locator->Get<Quenwick::User::User>();
    m_CameraManager = locator->Get<Gameplay::CameraManager>();

    UIExtensions::AddClearListener(m_BuyButton, this, &SkinSelectionScreen::OnBuyClicked);
    SetupSkins();
}

Task<> SkinSelectionScreen::OnSetupBeforeShow() {
    // The refresh has to come first, as it picks the active tile that the next call scrolls to.
    RefreshPage();
    RevealActiveWidget();
    return ScreenView::OnSetupBeforeShow();
}

Task<> SkinSelectionScreen::OnFadeIn() {
    // The panel is put at its hidden place on every showing, so the slide starts there wherever
    // the panel was left. Its x is kept.
    m_Panel->SetAnchoredPosition({m_Panel->AnchoredPosition().x, kHiddenY});
    return Slide(true);
}

Task<> SkinSelectionScreen::OnFadeOut() {
    return Slide(false);
}

Task<> SkinSelectionScreen::Slide(bool shown) {
    // The level and the camera are switched as the slide begins, not when it ends. The same two
    // calls with false undo this on the way out.
    m_LevelDirector->ShowDetailScreen(shown);
    m_CameraManager->SetPlayerDetailCamera(shown);
    return TweenExtensions::WaitForCompleteTask(
        Tweens::AnchoredMove(m_Panel, Axis::Y, shown ? 0 : kHiddenY, kSlideSeconds).SetEase(Ease::OutExpo));
}

void SkinSelectionScreen::SetupSkins() {
    m_CharacterSkins = EnabledSkins();
    for (const CharacterSkinSetting& skin : m_CharacterSkins) {
        const SkinButton button =
            m_WidgetProvider->InstantiateWidget(m_SkinButtonTemplate, m_SkinButtonTemplate->GetTransform()->Parent());
        button->SetCharacterID(skin.CharacterID, {this, &SkinSelectionScreen::OnCharacterSelected});
        m_SkinButtons.push_back(button);
    }
    // The template is switched off only once all copies are made, and before the tiles are
    // measured.
    m_SkinButtonTemplate->GetGameObject()->SetActive(false);
    FitSkinsView();
}

// The view holds two rows of tiles. When there are more, it grows to show the top of the third, so that the player sees
// that there is more to scroll to.
void SkinSelectionScreen::FitSkinsView() {
    RectTransform& tiles = RectTransformOf(*m_SkinButtonTemplate->GetTransform()->Parent());
    RectTransform& view = RectTransformOf(*m_SkinsView);
    // The tiles have just been added, so the layout is worked out at once. Without this, the size
    // read below could be the one from before.
    Layout::Rebuild(*tiles.GetGameObject());
    // A view 400 high with tiles 600 high grows to 434. With tiles 400 high or less it stays at
    // 400.
    if (tiles.Size().y > view.Size().y)
        Layout::SetSize(view, LayoutAxis::Vertical, view.Size().y + kGlimpseOfTheNextRow);
}

void SkinSelectionScreen::RevealActiveWidget() {
    if (m_ActiveWidget)
        m_SkinsView->Reveal(RectTransformOf(*m_ActiveWidget));
}

void SkinSelectionScreen::RefreshPage() {
    const auto data = m_User->Data()->CommonData;
    const auto next = data->GetNextSkinToUnlock();
    // OnBuyClicked turns the button off during a purchase, and this turns it on again if there is
    // another skin to sell.
    m_BuyButton->SetInteractable(next.has_value());
    m_BuyButton->GetGameObject()->SetActive(next.has_value());
    if (next)
        m_BuyPrice->SetText(std::to_string(next->Price));

    // Each tile is first drawn as not selected, which leaves SetActiveWidget just the worn one to
    // mark.
    for (const SkinButton& button : m_SkinButtons) {
        button->SetUnlocked(data->HasUnlockedCharacter(button->CharacterSettingsID()));
        button->SetActive(false);
    }
    SetActiveWidget(FindButton(m_GameplayDirector->WornCharacterID()));
}

// Compares the id with that of each tile in turn and gives null if none has it, which
// SetActiveWidget accepts as no selection.
SkinSelectionScreen::SkinButton SkinSelectionScreen::FindButton(const PlayerCharacterSettingsID& id) const {
    const auto found = std::ranges::find(m_SkinButtons, id, &Widgets::SkinButtonWidget::CharacterSettingsID);
    return found == m_SkinButtons.end() ? nullptr : *found;
}

// The old tile is unmarked before the new one is marked, so passing the tile that is already
// active leaves it marked. Null just clears the selection.
void SkinSelectionScreen::SetActiveWidget(const SkinButton& widget) {
    if (m_ActiveWidget)
        m_ActiveWidget->SetActive(false);
    m_ActiveWidget = widget;
    if (m_ActiveWidget)
        m_ActiveWidget->SetActive(true);
}

// Does nothing while a character is loading or if the tile's character is already worn. No caller
// waits for the load, hence Forget.
void SkinSelectionScreen::OnCharacterSelected(const SkinButton& widget) {
    if (!m_LoadingChar && m_GameplayDirector->WornCharacterID() != widget->CharacterSettingsID())
        LoadCharacterTask(widget->CharacterSettingsID()).Forget();
}

Task<> SkinSelectionScreen::OnBuyClicked() {
    // An empty result means that nothing was unlocked, so the page is left as it is.
    const auto skin = m_User->Data()->CommonData->UnlockNextSkin();
    if (!skin) {
        m_NotEnoughCoinsSound.PlayOnMainController();
        co_return;
    }
    // Saved before the animation and the load, so that the purchase does not depend on either of
    // them finishing.
    m_User->SaveOrLog();
    m_NewSkinUnlockBoughtSound.PlayOnMainController();
    // The button stays off until RefreshPage, so a second press during the animation or the load
    // cannot buy the next skin as well.
    m_BuyButton->SetInteractable(false);
    SetActiveWidget(nullptr);
    // A skin without a tile skips the animation but is still put on below.
    if (const SkinButton button = FindButton(skin->CharacterID)) {
        button->SetUnlocked(true);
        m_SkinsView->Reveal(RectTransformOf(*button));
        co_await button->AnimateUnlock();
    }
    co_await LoadCharacterTask(skin->CharacterID);
    RefreshPage();
    RevealActiveWidget();
}

// The id is taken by value because the coroutine goes on using it after its first suspension, when
// a reference from the caller might no longer hold.
Task<> SkinSelectionScreen::LoadCharacterTask(PlayerCharacterSettingsID id) {
    m_LoadingChar = true;
    SetActiveWidget(nullptr);
    try {
        co_await m_GameplayDirector->SetPlayerCharacter(id);
    } catch (...) {
        m_LoadingChar = false;
        // Marks the tile of the character worn now, as the selection was cleared before the load.
        RefreshPage();
        // A character that cannot be loaded leaves the one before, but no run can start without a level.
        if (m_GameplayDirector->GetGameplayState() == Gameplay::GameplayState::Ready)
            throw;
        EndLaunch(Describe(std::current_exception()));
        co_return;
    }
    id.GetSettings()->StartTauntSFX.PlayOnMainController();
    SetActiveWidget(FindButton(id));
    m_LoadingChar = false;
}

} // namespace Gui::Screens
