/*
 * Turns the state of a level into a look. SetLevelState picks the theme for the state and hands it
 * to SetBadgeVisual, which sets the check mark, the text, the sprite and the tint on every call.
 * Nothing of an earlier state is left over, so a badge can be reused and its states can come in
 * any order.
 */
#include "game/gui/widgets/level_badge_widget.h"

#include "engine/render/textures/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <utility>

using namespace Engine;

namespace Gui::Widgets {

void BadgeTheme::Fields(FieldList& fields) {
    fields.Add("Tint", Tint);
    fields.Add("Sprite", Sprite);
}

void LevelBadgeWidget::Fields(FieldList& fields) {
    fields.Add("m_CheckMark", m_CheckMark);
    fields.Add("m_LevelIDText", m_LevelIDText);
    fields.Add("m_Badge", m_Badge);
    fields.Add("m_BadgeBase", m_BadgeBase);
    fields.Add("m_BadgeActive", m_BadgeActive);
    fields.Add("m_BadgeCompleted", m_BadgeCompleted);
}

void LevelBadgeWidget::SetLevelState(LevelState state, int levelID) {
    switch (state) {
    case LevelState::Todo:
        SetBadgeVisual(false, m_BadgeBase.Sprite, m_BadgeBase.Tint, std::to_string(levelID));
        break;
    case LevelState::Active:
        SetBadgeVisual(false, m_BadgeActive.Sprite, m_BadgeActive.Tint, std::to_string(levelID));
        break;
    case LevelState::Done:
        // The number is not needed here, as the text is hidden on a done level.
        SetBadgeVisual(true, m_BadgeCompleted.Sprite, m_BadgeCompleted.Tint, "");
        break;
    }
}

void LevelBadgeWidget::SetBadgeVisual(bool isDone, const Ref<Sprite>& badgeSprite, const Color& tint,
                                      std::string levelID) {
    // The check mark and the text are switched in opposite ways, so just one of them shows.
    m_CheckMark->SetActive(isDone);
    m_LevelIDText->SetText(std::move(levelID));
    m_LevelIDText->GetGameObject()->SetActive(!isDone);
    m_Badge->SetSprite(badgeSprite);
    m_Badge->SetColor(tint);
}

} // namespace Gui::Widgets
