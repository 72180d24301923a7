#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/camera_view.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine {

class RenderTexture;

/// Looks along its object's +z. The main camera's view is the frame's picture.
class Camera final : public Component {
public:
    /// The enabled camera of the highest `depth`; among equals, the one enabled last. May be null.
    static Ref<Camera> Main();

    void Fields(FieldList& fields) override;

    /// Vertical, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    /// Half the height of the view in metres; none for a perspective camera.
    std::optional<float> OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(std::optional<float> size) { m_OrthographicSize = size; }
    /// Drawn in place of the environment's sky.
    const std::optional<Color>& Background() const { return m_Background; }
    bool SeesLayer(int layer) const { return (m_CullingMask >> layer & 1) != 0; }

    /// In a screen point, z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    /// From (0, 0), bottom left, to (1, 1).
    Vector2 ScreenToViewportPoint(Vector2 point) const;

    CameraView View(int pixelWidth, int pixelHeight) const;
    /// Draws the world, without overlays, at once.
    void Render(RenderTexture& target) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Matrix4 CameraToWorld() const;
    Matrix4 Projection(float aspect) const;

    float m_FieldOfView = 60;
    std::optional<float> m_OrthographicSize;
    float m_Near = 0.3f;
    float m_Far = 1000;
    int m_Depth = 0;
    int m_CullingMask = ~0;
    std::optional<Color> m_Background;
};

} // namespace Engine
