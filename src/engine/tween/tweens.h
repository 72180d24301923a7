#pragma once

#include "engine/math/math.h"
#include "engine/tween/tween.h"

#include <cmath>
#include <concepts>
#include <type_traits>

namespace Engine {

class RectTransform;
class Transform;

enum class Axis { X, Y, Z };

namespace Detail {
/// Exact at both ends. Whole numbers are rounded, and rotations take the short way.
template <class T>
T Interpolate(const T& from, const T& to, float progress) {
    if (progress == 1)
        return to;
    if constexpr (std::integral<T>)
        return static_cast<T>(std::roundl(from + (static_cast<long double>(to) - from) * progress));
    else if constexpr (std::same_as<T, Quaternion>)
        return glm::slerp(from, to, progress);
    else
        return LerpUnclamped(from, to, progress);
}
} // namespace Detail

/// The ways to start a tween:
///
///     Tweens::LocalMove(m_Panel, Axis::Y, 0, 0.2f).SetEase(Ease::InExpo).OnComplete({this, &Dialog::OnOpened});
///     Tweens::To(this, [this] { return m_Glow; }, [this](float glow) { SetGlow(glow); }, 1, 0.5f);
///     Tweens::Property(m_Image, &Graphic::GetColor, &Graphic::SetColor, kWhite, 0.1f);
namespace Tweens {

/// Takes a number, vector, rotation or colour from what `get` gives when the tween starts to `end`.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween To(const Ref<Object>& target, Getter get, Setter set, std::type_identity_t<T> end, float duration) {
    return Tween(target, duration, [=]() -> Tween::Writer {
        return [=, start = T(get())](float progress) { set(Detail::Interpolate(start, end, progress)); };
    });
}

template <class T, class Setter>
Tween FromTo(const Ref<Object>& target, T start, std::type_identity_t<T> end, float duration, Setter set) {
    return To(target, [start] { return start; }, set, end, duration);
}

/// Tweens what a pair of the target's methods reads and writes.
template <class Target, class Getter, class Setter>
Tween Property(const Ref<Target>& target, Getter get, Setter set,
               std::decay_t<std::invoke_result_t<Getter, Target&>> end, float duration) {
    return To(
        target, [=] { return std::invoke(get, *target); }, [=](const auto& value) { std::invoke(set, *target, value); },
        end, duration);
}

/// The transform is the target of these. A move along one axis leaves the others to whoever else writes them.
Tween Move(const Ref<Transform>& transform, Axis axis, float end, float duration);
Tween LocalMove(const Ref<Transform>& transform, const Vector3& end, float duration);
Tween LocalMove(const Ref<Transform>& transform, Axis axis, float end, float duration);
Tween AnchoredMove(const Ref<RectTransform>& transform, Axis axis, float end, float duration);
Tween LocalRotate(const Ref<Transform>& transform, const Vector3& degrees, float duration);
Tween Scale(const Ref<Transform>& transform, const Vector3& end, float duration);

/// Swings the scale out by `punch` and lets it spring back to where it was. `vibrato` is the number of swings a
/// second, of which there are at least two; `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween PunchScale(const Ref<Transform>& transform, const Vector3& punch, float duration, int vibrato, float elasticity);

} // namespace Tweens
} // namespace Engine
