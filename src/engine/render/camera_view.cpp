/*
 * Derives from a camera's matrices the six planes that bound its view and the scale of its picture
 * in pixels.
 */
#include "engine/render/camera_view.h"

#include <algorithm>

namespace Engine {

CameraView::CameraView(const Matrix4& cameraToWorld, const Matrix4& projection, int pixelHeight)
    : m_CameraToWorld(cameraToWorld),
      m_ViewProjection(projection * glm::inverse(cameraToWorld)),
      m_PixelsPerMetre(projection[1][1] * static_cast<float>(pixelHeight) / 2),
      m_Perspective(projection[3][3] == 0) {
    // A point is in view while x, y and z lie within -w to w; each plane is one such limit.
    const Matrix4 rows = glm::transpose(m_ViewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        m_Planes[axis * 2] = rows[3] + rows[axis];
        m_Planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool CameraView::Sees(const Bounds& bounds) const {
    // A box fails only when it lies wholly outside one plane, so one near a corner may pass
    // unseen.
    return std::ranges::all_of(m_Planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        return glm::dot(normal, bounds.Center) + plane.w + glm::dot(glm::abs(normal), bounds.Extents) >= 0;
    });
}

float CameraView::PixelsPerMetre(float distance) const {
    // Keeps the divisor above zero at the camera itself.
    constexpr float kNearest = 0.5f;
    return m_Perspective ? m_PixelsPerMetre / std::max(distance, kNearest) : m_PixelsPerMetre;
}

} // namespace Engine
