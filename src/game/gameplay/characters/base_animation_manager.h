#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <optional>
#include <string_view>

namespace Engine {
class Animator;
}

namespace Gameplay {

/// What every character's model can do: idle, run and fall.
class BaseAnimationManager : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    void SetRunning(bool running);
    /// Back on its feet, at normal speed, in a newly drawn idle variant.
    void Reset();
    void RandomizeAnimations();
    void SetAnimatorActive(bool active);

    /// Along whichever of the model's axes is closer to a direction in the world; with none, along either.
    void Fall(const Engine::Vector3& direction = {});
    /// Away from a place in the world.
    void FallFrom(const Engine::Vector3& origin);
    /// The sign says to which side of the model's axis; without one, the last fall's variant plays.
    void FallSide(std::optional<float> sign = std::nullopt);
    void FallForward(std::optional<float> sign = std::nullopt);
    /// Draws one of that side's variants.
    void SetFallSideSign(float sign);

    /// The flight and the crash of a thrown character.
    void FallFly();
    void FallImpact();

protected:
    void Awake() override;

    Engine::Ref<Engine::Animator> m_Animator;

private:
    void StartFall(std::string_view trigger, std::optional<float> sign);

    Engine::Ref<Engine::Transform> m_RotationTransform;
    int m_IdleCount = 5;
    int m_FallCount = 3;
};

} // namespace Gameplay
