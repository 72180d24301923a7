#include "framework/core/canvas_scaler/canvas_scaler_settings.h"

#include "engine/serialization/codecs.h"

namespace Orvalis::Framework::Core {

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

void Settings::ScreenSettings::Fields(Engine::FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("ScreenWidth", ScreenWidth);
    fields.Add("ScreenHeight", ScreenHeight);
}

} // namespace Orvalis::Framework::Core
