/*
 * Moves the combo title between two marked heights whenever the enemy director's road combo
 * reports a change. The subscription lasts from initialization to deinitialization, and the
 * handler does nothing but start a slide.
 */
#include "game/gui/run/game_screen.h"

#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/core/dependencies/locator.h"
#include "game/gameplay/enemies/enemy_director.h"
#include "game/gui/run/combo_meter.h"

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Gui {
namespace {

constexpr float kSlideSeconds = 0.2f;

} // namespace

void GameScreen::Fields(FieldList& fields) {
    ScreenView::Fields(fields);
    fields.Add("m_CloseButton", m_CloseButton);
    fields.Add("m_ComboMeter", m_ComboMeter);
    fields.Add("m_ComboTitle", m_ComboTitle);
    fields.Add("m_ComboTitleShownPosition", m_ComboTitleShownPosition);
    fields.Add("m_ComboTitleHiddenPosition", m_ComboTitleHiddenPosition);
}

void GameScreen::Initialize(Ref<IContext> context) {
    m_EnemyDirector = context->Locator()->Get<Gameplay::EnemyDirector>();
    m_EnemyDirector->RoadCombo().OnAutoDecrement.Add({this, &GameScreen::OnCombo});
}

void GameScreen::DeInitialize() {
    // The director is unset if initialization never ran. The removal names the same object and
    // method as the subscription did, which is how the two are matched.
    if (m_EnemyDirector)
        m_EnemyDirector->RoadCombo().OnAutoDecrement.Remove({this, &GameScreen::OnCombo});
}

void GameScreen::OnCombo(bool active) {
    // Only the y of the chosen marker is used, so the title keeps its own x. The markers must
    // share the title's parent, since local positions are compared.
    const float height = (active ? m_ComboTitleShownPosition : m_ComboTitleHiddenPosition)->LocalPosition().y;
    m_Tween = Tweens::LocalMove(m_ComboTitle, Axis::Y, height, kSlideSeconds).SetEase(Ease::OutExpo);
}

} // namespace Orvalis::Game::Gui
