/*
 * Copies the enemy director's road combo into the fill of an image on every update.
 */
#include "game/gui/run/combo_meter.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"
#include "framework/core/dependencies/locator.h"
#include "game/gameplay/enemies/enemy_director.h"

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Widgets {

void ComboMeter::Fields(FieldList& fields) {
    fields.Add("m_Fill", m_Fill);
}

void ComboMeter::Initialize(Ref<IContext> context) {
    m_EnemyDirector = context->Locator()->Get<Gameplay::EnemyDirector>();
}

void ComboMeter::Update() {
    // Initialize may leave the director null, in which case the bar keeps the fill it has.
    if (m_EnemyDirector)
        m_Fill->SetFillAmount(m_EnemyDirector->RoadCombo().DeltaValue());
}

} // namespace Gui::Widgets
