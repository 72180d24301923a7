/*
 * Draws one skin tile and passes taps on it to its owner. SetCharacterID has to run before a tap
 * can be answered, since it supplies both the id and the delegate that the click handler calls.
 * SetUnlocked and SetActive do not touch each other's parts, one changing the icons and the
 * button, the other the frame and the size, so the owner has to set both.
 */
#include "game/gui/skins/skin_button_widget.h"

#include "engine/particles/particle_system.h"
#include "engine/render/textures/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/tween_extensions.h"
#include "framework/core/extensions/ui_extensions.h"

#include <utility>

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Widgets {
namespace {

constexpr Color kLockedColor{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float kPunch = 0.2f;
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;

} // namespace

void SkinButtonWidget::Fields(FieldList& fields) {
    fields.Add("m_Frame", m_Frame);
    fields.Add("m_DefaultFrame", m_DefaultFrame);
    fields.Add("m_SelectedFrame", m_SelectedFrame);
    fields.Add("m_SkinIcon", m_SkinIcon);
    fields.Add("m_QuestionIcon", m_QuestionIcon);
    fields.Add("m_Button", m_Button);
    fields.Add("m_SelectedSize", m_SelectedSize);
    fields.Add("m_LockedSprite", m_LockedSprite);
    fields.Add("m_UnlockTwinkles", m_UnlockTwinkles);
}

void SkinButtonWidget::Initialize(Ref<IContext>) {
    UIExtensions::AddClearListener(m_Button, {this, &SkinButtonWidget::OnButtonClick});
}

void SkinButtonWidget::SetCharacterID(CharacterID id, ClickAction onClickAction) {
    m_CharacterSettingsID = std::move(id);
    m_OnClickAction = std::move(onClickAction);
    m_SkinIcon->SetSprite(m_CharacterSettingsID.GetSettings()->Icon);
}

// The icon keeps its sprite in both states and only its colour changes, so this can be called
// again at any time.
void SkinButtonWidget::SetUnlocked(bool unlocked) {
    m_Button->SetInteractable(unlocked);
    m_SkinIcon->SetColor(unlocked ? kWhite : kLockedColor);
    if (m_QuestionIcon)
        m_QuestionIcon->GetGameObject()->SetActive(!unlocked);
}

// The scale is set outright and not multiplied, so repeated calls do not add up. With
// m_SelectedSize at 1.2, a selected tile has scale 1.2 and goes back to 1.
void SkinButtonWidget::SetActive(bool active) {
    m_Frame->SetSprite(active ? m_SelectedFrame : m_DefaultFrame);
    GetTransform()->SetLocalScale(Vector3(active ? m_SelectedSize : 1));
}

// The particles are started but not waited for. The task covers the scale punch alone.
Task<> SkinButtonWidget::AnimateUnlock() {
    m_UnlockTwinkles->Play();
    return TweenExtensions::WaitForCompleteTask(
        Tweens::PunchScale(GetTransform(), Vector3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity));
}

} // namespace Gui::Widgets
