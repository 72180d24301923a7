/*
 * Rebuilds the level row of the current world. OnShow asks the level settings where the user's
 * level stands and passes the result to SetupLevels, which writes the text, sets the fill mask and
 * replaces the old copies with new ones. Initialize has to come first, since OnShow reads m_User.
 */
#include "game/gui/widgets/velmor_progress_bar_widget.h"

#include "engine/scene/instantiate.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/gui/widgets/level_badge_widget.h"
#include "game/gui/widgets/rect_mask_2d_advanced.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Framework::Core;
using Quenwick::Settings::SettingsManager;

namespace Gui::Widgets {
namespace {

LevelState StateOf(int level, int currentLevel) {
    if (level == currentLevel)
        return LevelState::Active;
    return level < currentLevel ? LevelState::Done : LevelState::Todo;
}

} // namespace

void VelmorProgressBarWidget::Fields(FieldList& fields) {
    fields.Add("m_ProgressText", m_ProgressText);
    fields.Add("m_WorldIndexText", m_WorldIndexText);
    fields.Add("m_CurrentTheme", m_CurrentTheme);
    fields.Add("m_NextTheme", m_NextTheme);
    fields.Add("m_FillMask", m_FillMask);
    fields.Add("m_DividerTemplate", m_DividerTemplate);
    fields.Add("m_BadgeTemplate", m_BadgeTemplate);
}

void VelmorProgressBarWidget::Initialize(Ref<IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
}

void VelmorProgressBarWidget::SetupLevels(int totalLevels, int doneLevels) {
    const int currentLevel = doneLevels + 1;
    m_ProgressText->SetText(fmt::format("{}/{}", currentLevel, totalLevels));
    // The right padding is the part not yet filled. With 9 levels and 4 done, currentLevel is 5
    // and the padding 1 - 5/10 = 0.5; the extra 1 in the divisor keeps the fill short of the end
    // even at level 9.
    m_FillMask->SetPadding(0, 0, 1 - static_cast<float>(currentLevel) / static_cast<float>(totalLevels + 1), 0);

    CleanUpBar();
    for (int level = 1; level <= totalLevels; ++level) {
        AddCopy(m_DividerTemplate);
        const Ref<GameObject> badge = AddCopy(m_BadgeTemplate->GetGameObject());
        badge->GetComponent<LevelBadgeWidget>()->SetLevelState(StateOf(level, currentLevel), level);
    }
    // Only the copies are to be seen; the templates stay in place for the next rebuild.
    m_DividerTemplate->SetActive(false);
    m_BadgeTemplate->GetGameObject()->SetActive(false);
}

void VelmorProgressBarWidget::CleanUpBar() {
    // At once: until the end of the frame they would share the row with their successors.
    for (const Ref<GameObject>& copy : m_Copies)
        DestroyImmediate(copy);
    m_Copies.clear();
}

void VelmorProgressBarWidget::OnShow(bool /*isOnTop*/) {
    const auto [levelIndex, levelCount, worldIndex] =
        SettingsManager::LevelSettings()->GetLevelIndexAndCount(m_User->Data()->CommonData->Level());
    m_WorldIndexText->SetNumber(worldIndex + 1);
    // The index counts from 0, so it is also the number of levels done: index 4 makes level 5 the
    // current one.
    SetupLevels(levelCount, levelIndex);
}

Ref<GameObject> VelmorProgressBarWidget::AddCopy(const Ref<GameObject>& original) {
    const Ref<GameObject> copy = Instantiate(original, original->GetTransform()->Parent());
    // The templates are inactive once SetupLevels has run, so a copy is switched on explicitly.
    copy->SetActive(true);
    // CleanUpBar destroys just what is recorded here, which spares the templates.
    m_Copies.push_back(copy);
    return copy;
}

} // namespace Gui::Widgets
