#pragma once

#include "engine/camera/virtual_camera.h"

#include <vector>

namespace Engine {

/// Makes the Camera on its object show the active virtual camera, and blends when that changes. The cameras that it
/// blends from keep following their targets, and a blend may be interrupted by the next.
class CameraBrain final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// As of the last camera phase: the enabled one of the highest priority, and of those the one enabled last.
    Ref<VirtualCamera> ActiveVirtualCamera() const;
    bool IsBlending() const { return m_Takes.size() > 1; }

    /// The camera phase calls this.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The first rule that fits a change gives its time. A camera left out stands for any; no time is a cut.
    struct BlendRule {
        Ref<VirtualCamera> From;
        Ref<VirtualCamera> To;
        float Seconds = 0;

        void Fields(FieldList& fields);
    };

    /// A camera that is fading in over the takes before it.
    struct Take {
        Ref<VirtualCamera> Source;
        float BlendSeconds = 0;
        float Age = 0;
    };

    float BlendSeconds(const Ref<VirtualCamera>& from, const Ref<VirtualCamera>& to) const;
    Shot BlendTakes() const;
    void Show(const Shot& shot) const;

    float m_DefaultBlend = 0.6f;
    std::vector<BlendRule> m_Blends;
    /// Width over height. A narrower screen sees more above and below, rather than less to the sides.
    float m_MinAspect = 0;

    std::vector<Take> m_Takes;
};

} // namespace Engine
