/*
 * Implements the sliding switch used for the options. Clicks and direct calls meet in SetState,
 * which stores the state, moves the handle, tints the off-state images and then tells the
 * listeners.
 */
#include "game/gui/options/velmor_toggle_widget.h"

#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/ui_extensions.h"

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Gui {
namespace {

constexpr float kSlideSeconds = 0.15f;

} // namespace

void VelmorToggleWidget::Fields(FieldList& fields) {
    fields.Add("m_IsOn", m_IsOn);
    fields.Add("m_Panel", m_Panel);
    fields.Add("m_Handle", m_Handle);
    fields.Add("m_HandleButton", m_HandleButton);
    fields.Add("m_OffStateImages", m_OffStateImages);
}

void VelmorToggleWidget::Initialize(Ref<IContext>) {
    UIExtensions::AddClearListener(m_HandleButton, {this, &VelmorToggleWidget::ToggleClick});
}

void VelmorToggleWidget::SetState(bool state, bool animate) {
    m_IsOn = state;
    const Rect& track = m_Panel->GetRect();
    const float inset = m_Handle->Size().x * 0.5f;
    // The inset of half a handle keeps the knob inside the track. With a track from -50 to 50 and
    // a handle 20 wide, on gives 40 and off gives -40.
    const float x = state ? track.Max().x - inset : track.X + inset;

    // Finishes an earlier slide first, which would otherwise go on moving the handle against the
    // new position.
    KillTween();
    if (animate)
        m_Tween = Tweens::LocalMove(m_Handle, Axis::X, x, kSlideSeconds).SetEase(Ease::InExpo);
    else
        m_Handle->SetLocalPosition({x, m_Handle->LocalPosition().y, m_Handle->LocalPosition().z});

    for (const Ref<Image>& image : m_OffStateImages)
        image->SetColor(state ? kClear : kWhite);
    // Comes last, so listeners already see the new IsOn(). It is raised even when the state is the
    // same as before.
    OnStateChanged.Raise(state);
}

void VelmorToggleWidget::OnHide(bool stayOnStack, bool /*isOnTop*/) {
    if (!stayOnStack)
        KillTween();
}

} // namespace Orvalis::Game::Gui
