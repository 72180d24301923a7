/*
 * Builds tweens for common changes to transforms. Whole values go to Property with a getter and a
 * setter, and single axes go through AlongAxis to To. PunchScale makes its tween directly, with a
 * writer that adds a fading swing to the scale at rest.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/rect_transform.h"

namespace Engine::Tweens {
namespace {

constexpr int kLeastSwings = 2;

template <class Target, class Getter, class Setter>
Tween AlongAxis(const Ref<Target>& target, Getter get, Setter set, Axis axis, float end, float duration) {
    const int index = static_cast<int>(axis);
    const auto read = [=] { return std::invoke(get, *target)[index]; };
    const auto write = [=](float value) {
        // Reads the vector afresh for each write and changes one component, so tweens on different
        // axes of the same target can run side by side without undoing each other.
        auto vector = std::invoke(get, *target);
        vector[index] = value;
        std::invoke(set, *target, vector);
    };
    return To(target, read, write, end, duration);
}

/// Half waves to alternate sides. The first peaks at 1, and each later one is lower by the same step.
float Spring(float progress, int swings, float elasticity) {
    if (progress >= 1)
        return 0;
    // With 4 swings, progress 0.375 lies in swing 1, halfway through: the height is 0.75 and the
    // sine -1. An elasticity of 0.5 then gives -0.375. Elasticity scales only the negative swings,
    // so 0 leaves just those towards the punch.
    const int swing = static_cast<int>(progress * swings);
    const float height = 1 - static_cast<float>(swing) / swings;
    const float wave = std::sin(progress * swings * kPi);
    return wave * height * (wave < 0 ? elasticity : 1);
}

} // namespace

Tween Move(const Ref<Transform>& transform, Axis axis, float end, float duration) {
    return AlongAxis(transform, &Transform::Position, &Transform::SetPosition, axis, end, duration);
}

Tween LocalMove(const Ref<Transform>& transform, const Vector3& end, float duration) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween LocalMove(const Ref<Transform>& transform, Axis axis, float end, float duration) {
    return AlongAxis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, end, duration);
}

Tween AnchoredMove(const Ref<RectTransform>& transform, Axis axis, float end, float duration) {
    // Refused at the call, before AlongAxis makes lambdas that would use the axis as an index in a
    // later frame.
    if (axis == Axis::Z)
        throw std::invalid_argument("An anchored position has no z");
    return AlongAxis(transform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, axis, end,
                     duration);
}

Tween LocalRotate(const Ref<Transform>& transform, const Vector3& degrees, float duration) {
    // The angles become one rotation here, so 370 degrees about an axis names the same end as 10.
    return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, FromEuler(degrees), duration);
}

Tween Scale(const Ref<Transform>& transform, const Vector3& end, float duration) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

Tween PunchScale(const Ref<Transform>& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // The vibrato counts swings per second: 10 over 0.3 seconds gives 3. The lower limit leaves at
    // least one swing to each side and keeps Spring from dividing by 0.
    const int swings = std::max(kLeastSwings, RoundToInt(vibrato * duration));
    const auto begin = [=]() -> Tween::Writer {
        // The scale at rest is read when the tween begins, after its delay, and captured by value.
        // Each write starts from it rather than from the current scale, so the swings do not add
        // up.
        return [=, rest = transform->LocalScale()](float progress) {
            transform->SetLocalScale(rest + punch * Spring(progress, swings, elasticity));
        };
    };
    // Spring already shapes the motion; the default OutQuad would crowd the swings together at the
    // start.
    return Tween(transform, duration, begin).SetEase(Ease::Linear);
}

} // namespace Engine::Tweens
