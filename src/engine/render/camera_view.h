#pragma once

#include "engine/math/math.h"
#include "engine/render/bounds.h"

#include <array>

namespace Engine {

/// What a camera sees in one picture.
class CameraView {
public:
    /// `cameraToWorld` holds no scale.
    CameraView(const Matrix4& cameraToWorld, const Matrix4& projection, int pixelHeight);

    Vector3 Right() const { return m_CameraToWorld[0]; }
    Vector3 Up() const { return m_CameraToWorld[1]; }
    Vector3 Forward() const { return m_CameraToWorld[2]; }
    Vector3 Position() const { return m_CameraToWorld[3]; }
    const Matrix4& ViewProjection() const { return m_ViewProjection; }

    bool Sees(const Bounds& bounds) const;
    /// How many real pixels a metre covers at that distance from the camera.
    float PixelsPerMetre(float distance) const;

private:
    Matrix4 m_CameraToWorld;
    Matrix4 m_ViewProjection;
    std::array<Vector4, 6> m_Planes;
    float m_PixelsPerMetre;
    bool m_Perspective;
};

} // namespace Engine
