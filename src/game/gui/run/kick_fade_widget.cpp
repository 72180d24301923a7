/*
 * Polls the gameplay state in each update and moves the group's alpha towards 1 or 0 to match.
 */
#include "game/gui/run/kick_fade_widget.h"

#include "engine/core/time.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/canvas_group.h"
#include "game/gameplay/run/gameplay_director.h"

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Widgets {

namespace {

constexpr float kFadeSeconds = 0.25f;

} // namespace

void KickFadeWidget::Fields(FieldList& fields) {
    fields.Add("m_Group", m_Group);
}

void KickFadeWidget::Initialize(Ref<IContext> context) {
    m_GameplayDirector = context->Locator()->Get<Gameplay::GameplayDirector>();
}

void KickFadeWidget::Update() {
    if (!m_GameplayDirector)
        return;
    // Relies on the order of the enum: states declared before KickingAttraction show the group,
    // that one and later ones hide it.
    const bool isShown = m_GameplayDirector->GetGameplayState() < Gameplay::GameplayState::KickingAttraction;
    // Unscaled time keeps the fade at a quarter of a second even in slow motion: a frame of 0.05 s
    // moves alpha by 0.2.
    m_Group->SetAlpha(MoveTowards(m_Group->Alpha(), isShown ? 1 : 0, Time::UnscaledDelta() / kFadeSeconds));
}

} // namespace Gui::Widgets
