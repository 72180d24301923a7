/*
 * Walks the tweens that run by themselves, to advance them or to kill those of one target. Ended
 * tweens and steps of sequences are skipped, and are erased only after the walk in AdvanceFrame.
 */
#include "engine/tween/tween_list.h"

#include "engine/core/log.h"
#include "engine/tween/tween_state.h"

namespace Engine::Detail {

template <class Visit>
void TweenList::ForEach(Visit visit) {
    // The count is fixed at the start, so a tween added by a callback waits for the next walk.
    // Indices stay valid when the vector grows, which iterators would not.
    for (std::size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
        if (m_Tweens[i]->RunsByItself())
            visit(*m_Tweens[i]);
    }
}

void TweenList::AdvanceFrame() {
    ForEach([](TweenState& tween) {
        try {
            tween.AdvanceFrame();
        } catch (...) {
            LogError("Tween: {}", Describe(std::current_exception()));
            // Kill raises callbacks too, and these may throw in their turn.
            RunLogged("Tween", [&] { tween.Kill(); });
        }
    });
    std::erase_if(m_Tweens, [](const auto& tween) { return !tween->RunsByItself(); });
}

void TweenList::Kill(const Ref<Object>& target) {
    ForEach([&](TweenState& tween) {
        if (tween.Target() == target)
            tween.Kill();
    });
}

} // namespace Engine::Detail
