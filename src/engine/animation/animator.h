#pragma once

#include "engine/animation/joint_pose.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimatorController;
class AnimatorLayer;

/// Plays an AnimatorController on the joints below it. It owns their local poses while it is enabled: what no clip
/// moves returns to the pose that it had in the template. Each time it is enabled it starts from the first states.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    void Fields(FieldList& fields) override;

    /// All of these throw for a parameter that the controller does not declare.
    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    float GetFloat(std::string_view parameter);
    /// Triggers act in the next animation phase, in the order in which they were set; one that leads nowhere is lost.
    void SetTrigger(std::string_view parameter);

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = std::max(0.0f, speed); }

    /// Whether clips may carry the controller's root joint away from its place. The animator's own object never moves.
    bool AppliesRootMotion() const { return m_ApplyRootMotion; }
    void SetApplyRootMotion(bool applies) { m_ApplyRootMotion = applies; }

    /// Its own copy of the controller's first state behaviour of that class; false if there is none.
    template <class T>
    Ref<T> GetBehaviour() {
        return FindBehaviour(&Is<T>).template As<T>();
    }

    /// Empty before its first frame.
    std::string CurrentState(int layer = 0) const;

    /// The animation phase calls this. Beyond its cull distance from the viewer it keeps time but moves no joint.
    void Advance(float seconds, const std::optional<Vector3>& viewer);

protected:
    void Awake() override { Bind(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Finds the joints and copies the behaviours, once. Its neighbours may use it before its own Awake.
    void Bind();
    Ref<Object> FindBehaviour(ObjectFilter accepts);
    bool IsCulled(const std::optional<Vector3>& viewer) const;
    void ShowPose();

    Ref<AnimatorController> m_Controller;
    float m_Speed = 1;
    bool m_ApplyRootMotion = false;
    float m_CullDistance = 0;

    bool m_IsBound = false;
    bool m_HasShownPose = false;
    std::vector<float> m_Parameters;
    std::vector<int> m_Triggers;
    std::vector<AnimatorLayer> m_Layers;
    std::vector<Ref<Transform>> m_Joints;
    std::vector<JointPose> m_RestPose;
    std::vector<JointPose> m_Pose;
};

} // namespace Engine
