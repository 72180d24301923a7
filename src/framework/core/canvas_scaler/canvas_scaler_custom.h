#pragma once

#include "engine/math/rect.h"
#include "framework/core/components/update_in_editor_core.h"

#include <optional>

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Orvalis::Framework::Core::CanvasScaler {

class CanvasScalerSettings;

/// Scales and shifts a canvas, seen through an orthographic camera, so that its reference rectangle fills the usable
/// screen. It does so once, at its start. It sits on the canvas, as its black bars are placed in canvas units.
class CanvasScalerCustom final : public UpdateInEditorCore {
public:
    /// The scaler that was created last.
    static Engine::Ref<CanvasScalerCustom> Instance();
    /// The scale that any scaler computed last; it outlives the scaler.
    static std::optional<Engine::Vector3> LastCanvasScale();

    void Fields(Engine::FieldList& fields) override;

    void Refresh();

    const CanvasScalerSettings& GetSettings() const { return *m_Settings; }
    bool UseScreenSafeArea() const { return m_AndroidScreenSafeArea; }
    Engine::Vector2 CanvasScale() const { return m_CanvasScale; }
    /// In screen pixels: the margin on each side before the shift, and the shift of the canvas.
    Engine::Vector2 DefaultOffset() const { return m_DefaultOffset; }
    Engine::Vector2 Shift() const { return m_Shift; }

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;

private:
    Engine::Vector2 ReferenceSize() const;
    Engine::Vector2 ScaleToFit(float leftEdge) const;
    void RenderBars();
    /// `side` points from the canvas's centre to the bar.
    void PlaceBar(Engine::Ref<Engine::GameObject>& bar, const char* name, Engine::Vector2 side, Engine::Vector3 size);
    void RemoveBars();

    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<CanvasScalerSettings> m_Settings;
    bool m_AndroidScreenSafeArea = false;
    bool m_IOSUseScreenSafeArea = true;

    Engine::Ref<Engine::GameObject> m_Top;
    Engine::Ref<Engine::GameObject> m_Bottom;
    Engine::Ref<Engine::GameObject> m_Left;
    Engine::Ref<Engine::GameObject> m_Right;
    Engine::Vector2 m_ScreenSize{0};
    Engine::Vector2 m_CanvasScale{1};
    Engine::Vector2 m_DefaultOffset{0};
    Engine::Vector2 m_Shift{0};
};

} // namespace Orvalis::Framework::Core::CanvasScaler

namespace Orvalis::Framework::Core::Helpers::ScreenSizeHelper {

/// 1 on every axis until a scaler has run.
Engine::Vector3 GetCanvasScale();

} // namespace Orvalis::Framework::Core::Helpers::ScreenSizeHelper
