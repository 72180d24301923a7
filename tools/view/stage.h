#pragma once

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/render/bounds.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace View {

/// Where the camera stands. Without a position it circles the subject, just far enough away to show all of it.
struct Framing {
    std::optional<Engine::Vector3> Position;
    std::optional<Engine::Vector3> Target;
    std::optional<float> FieldOfView;
    float Yaw = 155; ///< The camera's heading: 0 looks along the road, 180 into a figure's face.
    float Pitch = 15;
};

/// Shows one asset, with whatever it needs to be seen: a canvas, a camera, a ground.
class Stage {
public:
    /// `extras` are templates placed with the subject, such as a theme's environment.
    Stage(const std::string& asset, const std::vector<std::string>& extras, bool withGround);

    /// Leaves a scene's own camera alone unless the framing gives a position.
    void Frame(const Framing& framing);

private:
    Engine::Bounds m_Subject;
    Engine::Ref<Engine::GameObject> m_Camera;
};

} // namespace View
