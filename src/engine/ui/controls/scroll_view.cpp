/*
 * Moves the content by changing its anchored position, with Range giving the positions that leave
 * no gap in the view. While a drag lasts, OnDrag places the content directly and LateUpdate
 * measures its speed; afterwards Coast uses that speed to carry it on and pulls it back from
 * beyond an end. Wheel, Reveal and SetNormalizedPosition stop the coasting before they move the
 * content. All movement passes through MoveContent, which leaves a switched-off axis alone.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/core/time.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kWheelStep = 70;
/// How far the content can be pulled beyond an end.
constexpr float kMaxOvershoot = 140;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.5f;

// Rates of exponential decay, per second.
constexpr float kCoastFriction = 2.5f;
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 25;

// The share that remains after this frame. Being exponential, it does not depend on the frame
// rate: two frames of 1/60 second multiply to the same share as one of 1/30.
float Decay(float rate) {
    return std::exp(-rate * Time::UnscaledDelta());
}

} // namespace

void ScrollView::Fields(FieldList& fields) {
    fields.Add("content", m_Content);
    fields.Add("horizontal", m_Horizontal);
    fields.Add("vertical", m_Vertical);
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vector2 position = m_Content->AnchoredPosition();
    // Both axes run against the content's own movement: at its leftmost position the view shows
    // its right end, so x is 1, and at its lowest the view shows its top, so y is 1.
    return {InverseLerp(range.Max().x, range.X, position.x), 1 - InverseLerp(range.Y, range.Max().y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    const Rect range = Range();
    m_Velocity = Vector2(0);
    // The reverse of NormalizedPosition: with y ranging from 0 to 300, a normalized 1 gives 0, the
    // top, and 0 gives 300, the bottom.
    MoveContent(range.Max() - position * range.Size());
}

void ScrollView::Reveal(const RectTransform& element) {
    const Matrix4 toView = glm::inverse(GetTransform()->LocalToWorld());
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : element.WorldCorners()) {
        const Vector2 point = toView * Vector4(corner, 1);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // The content may move between these bounds; where they cross, the top left edge wins.
    const Rect& view = RectTransformOf(*this).GetRect();
    const Vector2 least = view.Min() - min;
    const Vector2 most = view.Max() - max;
    // In a view from 0 to 100, an element from 80 to 130 has least -80 and most -30, so it moves
    // by -30. One from 20 to 170 has -20 and -70, and moves by -20, which aligns its left edge.
    const Vector2 move{std::max(std::min(0.0f, most.x), least.x), std::min(std::max(0.0f, least.y), most.y)};
    m_Velocity = Vector2(0);
    MoveContent(Confine(m_Content->AnchoredPosition() + move));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_Dragging = true;
    m_Velocity = Vector2(0);
    m_LastPosition = m_Content->AnchoredPosition();
    // Measured from the press, not from where the drag was recognised, so the first OnDrag makes
    // up the distance travelled before that.
    m_Grip = m_LastPosition - ToLocal(event.PressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vector2 wanted = m_Grip + ToLocal(event.Position);
    const Vector2 beyond = wanted - Confine(wanted);
    // The pull beyond an end meets growing resistance: 140 units of pull show as 70, and no pull
    // reaches kMaxOvershoot.
    MoveContent(wanted - beyond + beyond * kMaxOvershoot / (glm::abs(beyond) + kMaxOvershoot));
}

void ScrollView::OnWheel(float notches) {
    m_Velocity = Vector2(0);
    MoveContent(Confine(m_Content->AnchoredPosition() + notches * kWheelStep * Vector2(1, -1)));
}

void ScrollView::OnDisable() {
    m_Dragging = false;
    m_Velocity = Vector2(0);
}

void ScrollView::LateUpdate() {
    // MeasureVelocity divides by this time.
    if (Time::UnscaledDelta() <= 0)
        return;
    if (m_Dragging)
        MeasureVelocity();
    else
        Coast();
}

void ScrollView::MeasureVelocity() {
    const Vector2 position = m_Content->AnchoredPosition();
    // The old velocity keeps the share given by Decay, about 0.66 at 60 frames a second, so a
    // single jerky frame does not decide the fling. Holding still before release lets the velocity
    // fade.
    m_Velocity = Lerp((position - m_LastPosition) / Time::UnscaledDelta(), m_Velocity, Decay(kVelocitySmoothing));
    m_LastPosition = position;
}

void ScrollView::Coast() {
    const Vector2 position = m_Content->AnchoredPosition() + m_Velocity * Time::UnscaledDelta();
    const Vector2 confined = Confine(position);
    const bool isBeyond = glm::distance(position, confined) > kRestDistance;

    // Beyond an end the stronger friction kills a fling quickly, leaving the return to the spring
    // below.
    m_Velocity *= Decay(isBeyond ? kOvershootFriction : kCoastFriction);
    // Exponential decay never reaches zero by itself, so slow movement is cut off.
    if (glm::length(m_Velocity) < kRestSpeed)
        m_Velocity = Vector2(0);
    // At 60 frames a second, content 40 units beyond an end is about 32 beyond after this step.
    // Within kRestDistance it snaps to the end.
    MoveContent(isBeyond ? Lerp(confined, position, Decay(kSpringRate)) : confined);
}

Rect ScrollView::Range() const {
    const Rect& view = RectTransformOf(*this).GetRect();
    const Rect& content = m_Content->GetRect();
    // The constant difference between local and anchored positions, which converts the corner
    // alignment below into anchored terms.
    const Vector2 anchor = Vector2(m_Content->LocalPosition()) - m_Content->AnchoredPosition();
    const Vector2 atTopLeft = Vector2(view.X - content.X, view.Max().y - content.Max().y) - anchor;
    // Content 1000 high in a view of 400 hides 600, so it may rise by 600 from its top position.
    // Content that fits hides 0, and the range shrinks to the top left position.
    const Vector2 hidden = glm::max(content.Size() - view.Size(), Vector2(0));
    return {atTopLeft.x - hidden.x, atTopLeft.y, hidden.x, hidden.y};
}

Vector2 ScrollView::Confine(Vector2 position) const {
    const Rect range = Range();
    // On a switched-off axis the present position counts as confined, even outside the range.
    return KeepFixedAxes(glm::clamp(position, range.Min(), range.Max()));
}

Vector2 ScrollView::KeepFixedAxes(Vector2 position) const {
    const Vector2 present = m_Content->AnchoredPosition();
    return {m_Horizontal ? position.x : present.x, m_Vertical ? position.y : present.y};
}

Vector2 ScrollView::ToLocal(Vector2 screenPoint) const {
    return Ui::ScreenToLocal(RectTransformOf(*this), screenPoint);
}

} // namespace Engine
