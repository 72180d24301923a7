#pragma once

#include "engine/math/rect.h"

#include <optional>

namespace Engine {

class Transform;

/// Converts between the plane of an interface element and the screen. Depth plays no part.
class ScreenMapping {
public:
    ScreenMapping(const Matrix4& worldToScreen, const Transform& element);

    Vector2 ToScreen(Vector2 local) const { return m_Axes * local + m_Origin; }
    /// Nothing for an element that is scaled to no area.
    std::optional<Vector2> ToLocal(Vector2 point) const;

    /// The upright rectangle of the screen that holds a local one.
    Rect Bounds(const Rect& local) const;
    bool Contains(const Rect& local, Vector2 point) const;

private:
    glm::mat2 m_Axes;
    Vector2 m_Origin;
};

} // namespace Engine
