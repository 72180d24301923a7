#pragma once

#include "engine/math/math.h"
#include "framework/core/namespaces.h"

namespace Engine {
class FieldList;
}

namespace Orvalis::Framework::Tutorials::GraphicOverlay {

/// A rectangle given by its centre, in the frame of the focus view, whose origin is the middle of the dimmed area.
struct FocusRect {
    Engine::Vector2 Center{0};
    Engine::Vector2 Size{0};

    void Fields(Engine::FieldList& fields);

    Engine::Vector2 Min() const { return Center - Size * 0.5f; }
    Engine::Vector2 Max() const { return Center + Size * 0.5f; }
    /// The edges count as inside.
    bool Contains(Engine::Vector2 point) const;

    bool operator==(const FocusRect&) const = default;
};

} // namespace Orvalis::Framework::Tutorials::GraphicOverlay
