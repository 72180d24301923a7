#include "framework/core/canvas_scaler/canvas_scaler_custom.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/canvas_scaler/canvas_scaler_settings.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Core::CanvasScaler {
namespace {

constexpr int kBarSortOrder = 100;
constexpr float kSideBarEnlargement = 2.5f;

struct LastScaler {
    Ref<CanvasScalerCustom> Instance;
    std::optional<Vector3> CanvasScale;
};

/// How far to move away from the reserved strips that the margins do not already clear.
float ShiftClearOf(float margin, float lowStrip, float highStrip) {
    return std::max(lowStrip - margin, 0.0f) - std::max(highStrip - margin, 0.0f);
}

/// A black unit square above the screens.
Ref<GameObject> MakeBar(const char* name, const Ref<Transform>& parent) {
    const Ref<GameObject> bar = GameObject::CreateRect(name, parent);
    bar->GetRectTransform()->SetSizeDelta(Vector2(1));
    bar->AddComponent<Canvas>()->SetSortOrder(kBarSortOrder);
    const Ref<Image> image = bar->AddComponent<Image>();
    image->SetColor(kBlack);
    image->SetRaycastTarget(false);
    return bar;
}

} // namespace

Ref<CanvasScalerCustom> CanvasScalerCustom::Instance() {
    return Global<LastScaler>().Instance;
}

std::optional<Vector3> CanvasScalerCustom::LastCanvasScale() {
    return Global<LastScaler>().CanvasScale;
}

void CanvasScalerCustom::Fields(FieldList& fields) {
    UpdateInEditorCore::Fields(fields);
    fields.Add("_Canvas", m_Canvas);
    fields.Add("_Camera", m_Camera);
    fields.Add("Settings", m_Settings);
    fields.Add("AndroidScreenSafeArea", m_AndroidScreenSafeArea);
    fields.Add("iOSUseScreenSafeArea", m_IOSUseScreenSafeArea);
}

void CanvasScalerCustom::Refresh() {
    const Rect area = UseScreenSafeArea() ? Display::SafeArea() : Rect::FromMinMax(Vector2(0), Display::Size());
    m_ScreenSize = area.Size();
    if (UseScreenSafeArea())
        m_Settings->ShiftYBottom = area.Y;

    if (!m_Camera) {
        LogWarning("Camera object not setup");
        return;
    }
    if (!m_Canvas) {
        LogWarning("Canvas object not setup");
        return;
    }
    m_Camera->SetOrthographicSize(m_ScreenSize.y * 0.5f);

    m_CanvasScale = ScaleToFit(area.X);
    const Vector3 scale(m_CanvasScale, m_CanvasScale.y);
    m_Canvas->GetTransform()->SetLocalScale(scale);
    Global<LastScaler>().CanvasScale = scale;

    m_DefaultOffset = (m_ScreenSize - m_CanvasScale * ReferenceSize()) * 0.5f;
    m_Shift.x = UseScreenSafeArea() ? ShiftClearOf(m_DefaultOffset.x, area.X, 0) : 0;
    m_Shift.y = ShiftClearOf(m_DefaultOffset.y, m_Settings->ShiftYBottom, m_Settings->ShiftYTop);
    m_Canvas->GetTransform()->SetLocalPosition(Vector3(m_Shift, m_Settings->DefaultZ));

    if (m_Settings->BlackBorder)
        RenderBars();
    else
        RemoveBars();
}

void CanvasScalerCustom::Awake() {
    Global<LastScaler>().Instance = this;
}

void CanvasScalerCustom::OnDestroy() {
    UpdateInEditorCore::OnDestroy();
    RemoveBars();
}

Vector2 CanvasScalerCustom::ReferenceSize() const {
    return {m_Settings->RefrenceWidth, m_Settings->RefrenceHeight};
}

Vector2 CanvasScalerCustom::ScaleToFit(float leftEdge) const {
    const CanvasScalerSettings& settings = *m_Settings;
    const float usableHeight = m_ScreenSize.y - settings.ShiftYBottom - settings.ShiftYTop;
    const float aspect = m_ScreenSize.x / usableHeight;

    Vector2 scale = Vector2(m_ScreenSize.x - leftEdge, usableHeight) / ReferenceSize();
    if (aspect > settings.MaximumAspectRatio)
        scale.x *= settings.MaximumAspectRatio / aspect;
    else if (aspect < settings.MinimumAspectRatio())
        scale.y = settings.RefrenceWidth / settings.RefrenceHeight * scale.x / settings.MinimumAspectRatio();
    return scale;
}

void CanvasScalerCustom::RenderBars() {
    const float width = m_ScreenSize.x / m_CanvasScale.x;
    PlaceBar(m_Top, "~Top", {0, 1}, {width, (m_DefaultOffset.y - m_Shift.y) / m_CanvasScale.y, 1});
    PlaceBar(m_Bottom, "~Bottom", {0, -1}, {width, (m_DefaultOffset.y + m_Shift.y) / m_CanvasScale.y, 1});

    const Vector3 sideSize = Vector3(m_DefaultOffset.x / m_CanvasScale.x, ReferenceSize().y, 1) *
                             (m_IOSUseScreenSafeArea ? kSideBarEnlargement : 1);
    PlaceBar(m_Left, "~Left", {-1, 0}, sideSize);
    PlaceBar(m_Right, "~Right", {1, 0}, sideSize);
}

void CanvasScalerCustom::PlaceBar(Ref<GameObject>& bar, const char* name, Vector2 side, Vector3 size) {
    const float thickness = glm::dot(side, Vector2(size));
    if (thickness == 0) {
        Destroy(std::exchange(bar, nullptr));
        return;
    }
    if (!bar)
        bar = MakeBar(name, GetTransform());
    bar->GetTransform()->SetLocalScale(size);
    bar->GetTransform()->SetLocalPosition(
        Vector3(side * (ReferenceSize() + Vector2(size)) * 0.5f, m_Settings->DefaultZ));
}

void CanvasScalerCustom::RemoveBars() {
    for (Ref<GameObject>* bar : {&m_Top, &m_Bottom, &m_Left, &m_Right})
        Destroy(std::exchange(*bar, nullptr));
}

} // namespace Orvalis::Framework::Core::CanvasScaler

Vector3 Orvalis::Framework::Core::Helpers::ScreenSizeHelper::GetCanvasScale() {
    return CanvasScaler::CanvasScalerCustom::LastCanvasScale().value_or(Vector3(1));
}
