/*
 * Implements a two-position switch: a click flips State through SetState, which slides or places
 * the image at the matching marker. Initialize leaves the image where it is, so the picture agrees
 * with State only once SetState has run.
 */
#include "game/gui/options/toggle_button_widget.h"

#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "framework/core/extensions/ui_extensions.h"

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Gui {
namespace {

constexpr float kMoveSeconds = 0.1f;

} // namespace

void ToggleButtonWidget::Fields(FieldList& fields) {
    fields.Add("Button", m_Button);
    fields.Add("ButtonToggleImage", m_ButtonToggleImage);
    fields.Add("PositionOn", m_PositionOn);
    fields.Add("PositionOff", m_PositionOff);
}

void ToggleButtonWidget::Initialize(Ref<IContext>) {
    UIExtensions::AddListener(m_Button, {this, &ToggleButtonWidget::ButtonClicked});
}

void ToggleButtonWidget::DeInitialize() {
    // Must name the same object and method as the call in Initialize, or the listener would stay
    // on the button.
    UIExtensions::RemoveListener(m_Button, {this, &ToggleButtonWidget::ButtonClicked});
}

void ToggleButtonWidget::SetState(bool state, bool animate) {
    State = state;
    // The markers' local positions are used as they are, so image and markers need a common parent
    // space.
    const Vector3 position = (state ? m_PositionOff : m_PositionOn)->LocalPosition();
    if (animate)
        Tweens::LocalMove(m_ButtonToggleImage, position, kMoveSeconds);
    else
        m_ButtonToggleImage->SetLocalPosition(position);
}

} // namespace Orvalis::Game::Gui
