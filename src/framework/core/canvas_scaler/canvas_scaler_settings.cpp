#include "framework/core/canvas_scaler/canvas_scaler_settings.h"

#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"

namespace Orvalis::Framework::Core {
namespace {
/// Width over height, from a screen ten times as tall as it is wide to one ten times as wide.
constexpr float kNarrowest = 0.1f;
constexpr float kWidest = 10;
constexpr float kLargestReference = 10000;
} // namespace

void CanvasScaler::CanvasScalerSettings::Fields(Engine::FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("RefrenceWidth", RefrenceWidth);
    fields.Add("RefrenceHeight", RefrenceHeight);
    fields.Add("ShiftYTop", ShiftYTop);
    fields.Add("ShiftYBottom", ShiftYBottom);
    fields.Add("DefaultZ", DefaultZ);
    fields.Add("MaximumAspectRatio", MaximumAspectRatio);
    fields.Add("AndroidMinimumAspectRatio", AndroidMinimumAspectRatio);
    fields.Add("iOSMinimumAspectRatio", iOSMinimumAspectRatio);
    fields.Add("BlackBorder", BlackBorder);
}

void CanvasScaler::CanvasScalerSettings::OnAfterDeserialize() {
    SettingObject::OnAfterDeserialize();
    Engine::RequireWithin("RefrenceWidth", RefrenceWidth, 1.0f, kLargestReference);
    Engine::RequireWithin("RefrenceHeight", RefrenceHeight, 1.0f, kLargestReference);
    Engine::RequireWithin("ShiftYTop", ShiftYTop, 0.0f, kLargestReference);
    Engine::RequireWithin("ShiftYBottom", ShiftYBottom, 0.0f, kLargestReference);
    Engine::RequireWithin("MaximumAspectRatio", MaximumAspectRatio, kNarrowest, kWidest);
    Engine::RequireWithin("AndroidMinimumAspectRatio", AndroidMinimumAspectRatio, kNarrowest, kWidest);
    Engine::RequireWithin("iOSMinimumAspectRatio", iOSMinimumAspectRatio, kNarrowest, kWidest);
}

void Settings::ScreenSettings::Fields(Engine::FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("ScreenWidth", ScreenWidth);
    fields.Add("ScreenHeight", ScreenHeight);
}

} // namespace Orvalis::Framework::Core
