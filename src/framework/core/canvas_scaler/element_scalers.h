#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Engine {
class CanvasScaler;
class Image;
} // namespace Engine

namespace Orvalis::Framework::Core::CanvasScaler {

/// Keeps its element's proportions on a stretched canvas. Needs a CanvasScalerCustom.
class ScaleConstantRatio final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    bool Enabled = true;

private:
    void Update() override;
};

/// Multiplies its element's scale by the canvas scale, once.
class ScaleCustomByCanvas final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    bool Enabled = true;

protected:
    void Start() override;
};

/// Makes the image beside it cover the whole screen, margins included. Needs a CanvasScalerCustom.
class ScaleImageFullscreen final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    void Refresh();

    /// Leaves the reserved strips uncovered.
    bool EnabledCanvasShift = false;
    bool AutoUpdate = true;

protected:
    void Awake() override;

private:
    void Update() override;

    Engine::Ref<Engine::Image> m_Image;
};

/// Shrinks and lifts items to clear a strip at the bottom of a canvas that the engine's own scaler fits.
class ScrollItemsScaler : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    void SetShiftYBottom(float pixels) { m_ShiftYBottom = pixels; }
    /// The screen's height when the component was created.
    int Height() const { return m_Height; }
    /// As of the last refresh.
    float ScaleFactor() const { return m_ScaleFactor; }

    /// Does nothing without the engine's scaler on the same object.
    void Refresh();

protected:
    void Awake() override;
    /// The share of the full lift, which is half the strip, that items get on this screen.
    virtual float LiftShare() const = 0;

private:
    float m_ShiftYBottom = 0;
    std::vector<Engine::Ref<Engine::GameObject>> m_ScrollItems;
    Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;
    int m_Height = 0;
    float m_ScaleFactor = 0;
};

class CanvasScalerAdvanced final : public ScrollItemsScaler {
protected:
    float LiftShare() const override;
};

class CanvasScalerShiftY final : public ScrollItemsScaler {
protected:
    float LiftShare() const override;
};

} // namespace Orvalis::Framework::Core::CanvasScaler
