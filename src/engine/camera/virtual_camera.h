#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine {

/// What a camera is to show.
struct Shot {
    Vector3 Position;
    /// The point in the middle of the picture.
    Vector3 Aim{0, 0, 1};
    float FieldOfView = 60;
    /// A turn of the camera about its own axes, in degrees.
    Vector3 Shake;
};

/// A way to frame the scene, which a CameraBrain shows while it is the enabled one of the highest priority.
///
/// It keeps an offset, along the world's axes, from the object that it follows, and aims at an offset from the one that
/// it looks at. Lacking the first it stays where its own transform is; lacking the second it faces as that does.
class VirtualCamera final : public Component {
public:
    void Fields(FieldList& fields) override;

    int Priority() const { return m_Priority; }

    const Ref<Transform>& Follow() const { return m_Follow.Target; }
    void SetFollow(Ref<Transform> target) { m_Follow.Retarget(std::move(target)); }
    const Ref<Transform>& LookAt() const { return m_LookAt.Target; }
    void SetLookAt(Ref<Transform> target) { m_LookAt.Retarget(std::move(target)); }

    /// The shot of this frame; asking again gives the same. After a frame in which nobody asked, nothing lags.
    const Shot& CurrentShot();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A point that trails a target.
    struct Tracker {
        Ref<Transform> Target;
        Vector3 Offset;
        /// How much of the target's position counts on each axis: 0.5 in x stays halfway to the middle of the world.
        Vector3 Weight{1};
        /// The seconds by which it lags on each axis.
        Vector3 Damping;

        Vector3 Lag;
        std::optional<Vector3> LastGoal;

        void Fields(FieldList& fields);
        void Retarget(Ref<Transform> target);
        Vector3 Advance(float seconds);
    };

    int m_Priority = 0;
    float m_FieldOfView = 60;
    Tracker m_Follow;
    Tracker m_LookAt;

    Shot m_Shot;
    std::optional<std::int64_t> m_ShotFrame;
};

} // namespace Engine
