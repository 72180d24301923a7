/*
 * Reduces an element's transform to two screen axes and an origin, so that points map to the
 * screen and, by the inverse, back.
 */
#include "engine/ui/detail/screen_mapping.h"

#include "engine/scene/transform.h"

namespace Engine {

ScreenMapping::ScreenMapping(const Matrix4& worldToScreen, const Transform& element) {
    const Matrix4 localToScreen = worldToScreen * element.LocalToWorld();
    m_Axes = glm::mat2(localToScreen);
    m_Origin = Vector2(localToScreen[3]);
}

std::optional<Vector2> ScreenMapping::ToLocal(Vector2 point) const {
    // Parallel or zero axes have no inverse; `Contains` is then false.
    if (glm::determinant(m_Axes) == 0)
        return std::nullopt;
    return glm::inverse(m_Axes) * (point - m_Origin);
}

Rect ScreenMapping::Bounds(const Rect& local) const {
    // A 100 by 20 rectangle turned by 90 degrees gets 20 by 100.
    const Vector2 size = glm::abs(m_Axes[0]) * local.Width + glm::abs(m_Axes[1]) * local.Height;
    return Rect::FromCenter(ToScreen(local.Center()), size);
}

bool ScreenMapping::Contains(const Rect& local, Vector2 point) const {
    const std::optional<Vector2> inPlane = ToLocal(point);
    return inPlane && local.Contains(*inPlane);
}

} // namespace Engine
