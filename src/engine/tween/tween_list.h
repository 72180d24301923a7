#pragma once

#include "engine/core/ref.h"

#include <memory>
#include <vector>

namespace Engine::Detail {

class TweenState;

/// Owns the tweens, in order of making. Callbacks may add to it while it is walked.
class TweenList {
public:
    void Add(std::shared_ptr<TweenState> tween) { m_Tweens.push_back(std::move(tween)); }
    /// A tween whose callback throws is logged and killed; the others go on.
    void AdvanceFrame();
    void Kill(const Ref<Object>& target);

private:
    template <class Visit>
    void ForEach(Visit visit);

    std::vector<std::shared_ptr<TweenState>> m_Tweens;
};

} // namespace Engine::Detail
