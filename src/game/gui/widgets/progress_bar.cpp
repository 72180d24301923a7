/*
 * Turns a fill amount from 0 to 1 into what the player sees: an image's fill, a transform's width
 * or one sprite of a series. The setters for the amount and the widths store their value and call
 * UpdateBarFill, which snaps the fill to the steps and hands it to the drawing for the bar's type.
 * While the bar is not shown, values are stored but not drawn; the component draws them when it is
 * enabled.
 */
#include "game/gui/widgets/progress_bar.h"

#include "engine/render/textures/sprite.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"

#include <stdexcept>

using namespace Engine;

namespace Gui::Widgets {
namespace {

constexpr float kNudge = 0.1f;

} // namespace

void ProgressBar::SetMinWidth(float width) {
    m_MinWidth = width;
    UpdateBarFill();
}

void ProgressBar::SetMaxWidth(float width) {
    m_MaxWidth = width;
    UpdateBarFill();
}

void ProgressBar::SetFillAmount(float amount) {
    // Compares after clamping, so a full bar that is sent 1.2 is not redrawn.
    if (Clamp01(amount) == m_FillAmount)
        return;
    m_FillAmount = Clamp01(amount);
    UpdateBarFill();
}

void ProgressBar::SetSteps(int steps) {
    // A single step would make the divisor m_Steps - 1 zero.
    if (steps == 1)
        throw std::invalid_argument("a progress bar has no steps, or at least two");
    m_Steps = steps;
}

int ProgressBar::CurrentStep() const {
    // Steps count from 0: with 5 steps the step size is 0.25, so a fill of 0.5 is step 2.
    return m_Steps > 0 ? RoundToInt(m_FillAmount / StepSize()) : 0;
}

void ProgressBar::SetCurrentStep(int step) {
    if (m_Steps > 0)
        SetFillAmount(StepSize() * static_cast<float>(step));
}

void ProgressBar::UpdateBarFill() {
    if (!IsShown())
        return;
    // With 5 steps there are 4 intervals: a fill of 0.6 gives 2.4, rounds to 2 and is shown as
    // 0.5, while m_FillAmount keeps 0.6.
    const auto intervals = static_cast<float>(m_Steps - 1);
    const float fill =
        m_Steps > 0 ? static_cast<float>(RoundToInt(m_FillAmount * intervals)) / intervals : m_FillAmount;

    if (m_Type == Type::Resize)
        ShowWidth(fill);
    else if (m_Type == Type::Sprites)
        ShowSprite(fill);
    else if (m_TargetImage)
        m_TargetImage->SetFillAmount(fill);
}

void ProgressBar::BarFields(FieldList& fields) {
    fields.Add("m_Type", m_Type);
    fields.Add("m_TargetImage", m_TargetImage);
    fields.Add("m_Sprites", m_Sprites);
    fields.Add("m_TargetTransform", m_TargetTransform);
    fields.Add("m_FillSizing", m_FillSizing);
    fields.Add("m_MinWidth", m_MinWidth);
    fields.Add("m_MaxWidth", m_MaxWidth);
    fields.Add("m_FillAmount", m_FillAmount);
    fields.Add("m_Steps", m_Steps);
}

void ProgressBar::PinTarget() {
    if (m_Type != Type::Resize || m_FillSizing != FillSizing::Parent || !m_TargetTransform)
        return;
    // Read before the anchors move, because the size of a stretched rectangle depends on them;
    // setting it again keeps the bar as large as it was.
    const Vector2 size = m_TargetTransform->Size();
    m_TargetTransform->SetAnchorMin(m_TargetTransform->Pivot());
    m_TargetTransform->SetAnchorMax(m_TargetTransform->Pivot());
    m_TargetTransform->SetSize(size);
}

void ProgressBar::Nudge(int direction) {
    // Going past either end needs no check here, since SetFillAmount clamps.
    if (m_Steps > 0)
        SetCurrentStep(CurrentStep() + direction);
    else
        SetFillAmount(m_FillAmount + kNudge * static_cast<float>(direction));
}

void ProgressBar::ShowWidth(float fill) {
    if (!m_TargetTransform)
        return;
    const float width = m_FillSizing == FillSizing::Fixed
                            ? Lerp(m_MinWidth, m_MaxWidth, fill)
                            : fill * RectTransformOf(*m_TargetTransform->Parent()).Size().x;
    m_TargetTransform->SetSize({width, m_TargetTransform->Size().y});
}

void ProgressBar::ShowSprite(float fill) {
    if (!m_TargetImage || m_Sprites.empty())
        return;
    // With 4 sprites a fill of 0.5 gives 2 and shows the sprite at index 1. A count of 0 has no
    // sprite, so the image is made transparent instead.
    const int count = RoundToInt(fill * static_cast<float>(m_Sprites.size()));
    m_TargetImage->SetOverrideSprite(count > 0 ? m_Sprites.at(count - 1) : nullptr);
    m_TargetImage->SetDrawAlpha(count > 0 ? 1 : 0);
}

} // namespace Gui::Widgets
