/*
 * Lets a CameraBrain choose among three virtual cameras around a runner and checks where the eye
 * ends up. The tests enable and disable cameras to cause blends and cuts; only Behind is enabled
 * at the start. Where the runner moves, the eye is measured from it, so that its own motion drops
 * out.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace {

class CameraBrainTest : public Testing::EngineTest {
protected:
    Ref<VirtualCamera> Find(const char* name) const { return m_Stage->Find(name)->GetComponent<VirtualCamera>(); }
    Vector3 Eye() const { return m_Brain->GetTransform()->Position(); }
    Vector3 EyeFromRunner() const { return Eye() - m_Runner->Position(); }

    void Run(int frames, double frameTime = kFrameTime) {
        constexpr float kSpeed = 10;
        for (int i = 0; i < frames; ++i) {
            // The runner moves before the step, so the cameras follow its position of the same
            // frame.
            m_Runner->SetPosition(m_Runner->Position() + kForward * kSpeed * static_cast<float>(frameTime));
            Step(1, frameTime);
        }
    }

    // The members below are looked up in this one, so it must be declared before them. The rule
    // for Still gives no time, which makes a cut in place of the one-second blend.
    Ref<Transform> m_Stage = Spawn(R"({"children": {
        "Runner": {},
        "Eye": {"components": {"Camera": {}, "CameraBrain": {"defaultBlend": 1, "blends": [{"to": "Still"}]}}},
        "Behind": {"components": {"CameraNoise": {}, "VirtualCamera": {
            "follow": {"target": "Runner", "offset": [0, 0, -6], "damping": [0, 0, 0.2]}, "lookAt": {"target": "Runner"}}}},
        "Side": {"components": {"VirtualCamera": {"enabled": false, "fieldOfView": 40,
            "follow": {"target": "Runner", "offset": [8, 0, 0]}, "lookAt": {"target": "Runner"}}}},
        "Still": {"position": [1, 2, 3], "components": {"VirtualCamera": {"enabled": false, "priority": 1}}}}})")
                                 ->GetTransform();
    Ref<Transform> m_Runner = m_Stage->Find("Runner");
    Ref<CameraBrain> m_Brain = m_Stage->GetComponentInChildren<CameraBrain>();
};

TEST_F(CameraBrainTest, TrailsByTheSameDistanceAtAnyFrameRateButNotAfterAJump) {
    for (const int rate : {15, 120}) {
        Run(3 * rate, 1.0 / rate);
        // At a speed of 10, a damping of 0.2 leaves the eye 10 * 0.2 = 2 behind its offset of -6.
        EXPECT_NEAR(EyeFromRunner().z, -8, 0.01) << rate;
    }
    m_Runner->SetPosition({0, 0, -100});
    Step();
    // A jump is followed at once, without the lag.
    EXPECT_NEAR(EyeFromRunner().z, -6, 1e-4);
}

TEST_F(CameraBrainTest, PriorityWinsOverOrderAndARuleMakesACut) {
    Step();
    Find("Still")->SetEnabled(true);
    // Side is enabled last, but Still has the higher priority.
    Find("Side")->SetEnabled(true);
    Step();
    EXPECT_EQ(m_Brain->ActiveVirtualCamera(), Find("Still"));
    EXPECT_EQ(Eye(), Vector3(1, 2, 3));

    Find("Still")->SetEnabled(false);
    Step();
    EXPECT_EQ(m_Brain->ActiveVirtualCamera(), Find("Side"));
}

TEST_F(CameraBrainTest, ABlendCirclesAMovingTargetAndSurvivesInterruption) {
    Run(120);
    Find("Behind")->SetEnabled(false);
    Find("Side")->SetEnabled(true);
    Run(30);
    // Thirty frames are half of the blend, so the view is halfway to Side's 40.
    EXPECT_NEAR(m_Brain->GetComponent<Camera>()->FieldOfView(), 50, 0.1);

    Find("Behind")->SetEnabled(true);
    for (int frame = 0; frame < 70; ++frame) {
        const Vector3 before = EyeFromRunner();
        Run(1);
        EXPECT_LT(glm::distance(EyeFromRunner(), before), 0.4f);
        // This holds when the eye looks straight at the runner from a distance of 8, which is
        // where both cameras stand. A straight path between them would pass at about 5.7.
        EXPECT_NEAR(glm::dot(m_Brain->GetTransform()->Forward(), EyeFromRunner()), -8, 0.02);
    }
    EXPECT_FALSE(m_Brain->IsBlending());
    EXPECT_NEAR(EyeFromRunner().z, -8, 0.01);
}

TEST_F(CameraBrainTest, NoiseShakesOnlyWhileItHasGain) {
    const auto noise = Find("Behind")->GetComponent<CameraNoise>();
    noise->SetAmplitudeGain(2);
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        farthest = std::max(farthest, std::abs(Eye().x));
    }
    EXPECT_GT(farthest, 0.04f);
    EXPECT_LE(farthest, 0.24f);

    noise->SetAmplitudeGain(0);
    Step();
    // The runner stands at the origin here, so without noise the eye is exactly at Behind's
    // offset.
    EXPECT_EQ(Eye(), Vector3(0, 0, -6));
}

} // namespace
