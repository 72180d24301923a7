/*
 * Moves the panel along its local y between 0 and its own height: one that is 800 high starts at
 * 800, drops to 0 and later leaves to 800. m_Panel has to be set before the first fade, either by
 * the serialized field or by SlideWholeScreen.
 */
#include "game/gui/sliding_screen.h"

#include "engine/scene/rect_transform.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/tweens.h"
#include "framework/core/extensions/tween_extensions.h"

using namespace Engine;

namespace Gui::Screens {
namespace {

constexpr float kSlideInSeconds = 0.2f;
constexpr float kSlideOutSeconds = 0.1f;

} // namespace

void SlidingScreen::Fields(FieldList& fields) {
    Screen::Fields(fields);
    fields.Add("m_Panel", m_Panel);
}

Task<> SlidingScreen::OnFadeIn() {
    // Also sets x and z to 0, so a sideways offset of the panel is not kept.
    m_Panel->SetLocalPosition({0, m_Panel->Size().y, 0});
    return SlideTo(0, kSlideInSeconds);
}

Task<> SlidingScreen::OnFadeOut() {
    return SlideTo(m_Panel->Size().y, kSlideOutSeconds);
}

void SlidingScreen::SlideWholeScreen() {
    m_Panel = GetTransform().As<RectTransform>();
}

Task<> SlidingScreen::SlideTo(float y, float seconds) {
    return TweenExtensions::WaitForCompleteTask(Tweens::LocalMove(m_Panel, Axis::Y, y, seconds).SetEase(Ease::InExpo));
}

} // namespace Gui::Screens
