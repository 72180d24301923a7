#pragma once

#include "framework/settings/setting_object.h"

namespace Orvalis::Framework::Core::CanvasScaler {

/// How a layout made for one resolution is fitted to the screen. Aspect ratios are width over usable height.
class CanvasScalerSettings final : public Quenwick::Settings::SettingObject {
public:
    void Fields(Engine::FieldList& fields) override;
    /// A layout scaled to nothing could not be seen or tapped.
    void OnAfterDeserialize() override;

    float MinimumAspectRatio() const { return AndroidMinimumAspectRatio; }

    float RefrenceWidth = 540;
    float RefrenceHeight = 960;
    /// Strips of the screen that stay clear, in pixels. A scaler that fits the safe area overwrites the lower one.
    float ShiftYTop = 0;
    float ShiftYBottom = 0;
    float DefaultZ = 90;
    /// Between these ratios the layout is stretched; beyond them, margins appear.
    float MaximumAspectRatio = 2.3f;
    float AndroidMinimumAspectRatio = 1.59f;
    float iOSMinimumAspectRatio = 1.777f;
    bool BlackBorder = false;
};

} // namespace Orvalis::Framework::Core::CanvasScaler

namespace Orvalis::Framework::Core::Settings {

class ScreenSettings final : public Quenwick::Settings::SettingObject {
public:
    void Fields(Engine::FieldList& fields) override;

    int ScreenWidth = 0;
    int ScreenHeight = 0;
};

} // namespace Orvalis::Framework::Core::Settings
