#include "framework/core/canvas_scaler/element_scalers.h"

#include "engine/platform/display.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/canvas_scaler/canvas_scaler_custom.h"
#include "framework/core/canvas_scaler/canvas_scaler_settings.h"

#include <algorithm>

using namespace Engine;

namespace Orvalis::Framework::Core::CanvasScaler {

void ScaleConstantRatio::Fields(FieldList& fields) {
    fields.Add("Enabled", Enabled);
}

void ScaleConstantRatio::Update() {
    const Vector2 stretch = Enabled ? CanvasScalerCustom::Instance()->CanvasScale() : Vector2(1);
    GetTransform()->SetLocalScale(Vector3(std::min(stretch.x, stretch.y) / stretch, 0));
}

void ScaleCustomByCanvas::Fields(FieldList& fields) {
    fields.Add("Enabled", Enabled);
}

void ScaleCustomByCanvas::Start() {
    if (Enabled)
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() * Helpers::ScreenSizeHelper::GetCanvasScale());
}

void ScaleImageFullscreen::Fields(FieldList& fields) {
    fields.Add("EnabledCanvasShift", EnabledCanvasShift);
    fields.Add("AutoUpdate", AutoUpdate);
}

void ScaleImageFullscreen::Refresh() {
    if (!m_Image)
        return;
    const CanvasScalerCustom& scaler = *CanvasScalerCustom::Instance();
    const float bottomStrip = EnabledCanvasShift ? scaler.GetSettings().ShiftYBottom : 0;
    const float topStrip = EnabledCanvasShift ? scaler.GetSettings().ShiftYTop : 0;

    RectTransform& rect = m_Image->GetRectTransform();
    m_Image->SetNativeSize();
    if (m_Image->GetSprite()) {
        const Vector2 covered = Display::Size() - Vector2(0, bottomStrip + topStrip);
        rect.SetLocalScale(Vector3(covered / rect.SizeDelta() / scaler.CanvasScale(), 1));
    } else {
        rect.SetSizeDelta(Display::Size() / scaler.CanvasScale());
        rect.SetLocalScale(Vector3(1));
    }
    rect.SetLocalPosition({0, ((bottomStrip - topStrip) * 0.5f - scaler.Shift().y) / scaler.CanvasScale().y, 0});
}

void ScaleImageFullscreen::Awake() {
    m_Image = GetComponent<Image>();
    Refresh();
}

void ScaleImageFullscreen::Update() {
    if (AutoUpdate)
        Refresh();
}

void ScrollItemsScaler::Fields(FieldList& fields) {
    fields.Add("_ShiftYBottom", m_ShiftYBottom);
    fields.Add("_ScrollItems", m_ScrollItems);
}

void ScrollItemsScaler::Refresh() {
    if (!m_CanvasScaler)
        return;
    const auto height = static_cast<float>(m_Height);
    m_ScaleFactor = (height - m_ShiftYBottom) / height;
    for (const Ref<GameObject>& item : m_ScrollItems) {
        Transform& transform = *item->GetTransform();
        transform.SetLocalPosition({0, LiftShare() * m_ShiftYBottom * 0.5f, transform.LocalPosition().z});
        transform.SetLocalScale({m_ScaleFactor, m_ScaleFactor, transform.LocalScale().z});
    }
}

void ScrollItemsScaler::Awake() {
    m_CanvasScaler = GetComponent<Engine::CanvasScaler>();
    m_Height = Display::Height();
}

float CanvasScalerAdvanced::LiftShare() const {
    constexpr int kFullLiftHeight = 800;
    return Height() <= kFullLiftHeight ? 1 : ScaleFactor();
}

float CanvasScalerShiftY::LiftShare() const {
    constexpr float kFullLiftHeight = 480;
    return std::min(1.0f, kFullLiftHeight / static_cast<float>(Height()));
}

} // namespace Orvalis::Framework::Core::CanvasScaler
