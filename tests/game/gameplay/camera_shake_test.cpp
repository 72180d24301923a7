/*
 * Publishes camera shakes on the gameplay channel and reads their sum or strength back as the
 * amplitude gain of one virtual camera's noise, which the shake controller reaches through the
 * camera brain.
 */
#include "engine/camera/camera_noise.h"
#include "game/channel_id.h"
#include "game/game_types.h"
#include "game/gameplay/cameras/camera_shake_controller.h"
#include "support/engine_test.h"

using namespace Engine;
using namespace Gameplay;

namespace {

class CameraShakeTest : public Testing::EngineTest {
protected:
    CameraShakeTest() {
        Orvalis::Game::RegisterGameTypes();
        m_Noise = Spawn(R"({"components": {"VirtualCamera": {}, "CameraNoise": {}}})")->GetComponent<CameraNoise>();
        Spawn(R"({"components": {"Camera": {}, "CameraBrain": {}, "CameraShakeController": {"m_CameraBrain": "."}}})");
        Step(2);
    }

    static void Shake(ShakeType type, float power, float duration) {
        Framework::Core::Messages::Publish(ChannelId::Gameplay::CAMERA_SHAKE, {power, duration}, type);
    }

    float GainAfter(int frames) {
        Step(frames);
        return m_Noise->AmplitudeGain();
    }

    Ref<CameraNoise> m_Noise;
};

TEST_F(CameraShakeTest, PunchesAddUpAndEachFadesInItsOwnTime) {
    Shake(ShakeType::Punch, 2, 0.5f);
    Shake(ShakeType::Punch, 2, 2);
    EXPECT_NEAR(GainAfter(1), 4, 0.2);
    // Sixty frames are one second. The half-second punch is over, and the other, halfway through,
    // keeps 0.5 of its 2; a linear fade would leave 1.
    EXPECT_NEAR(GainAfter(59), 0.5, 0.1);
    EXPECT_EQ(GainAfter(65), 0);
}

TEST_F(CameraShakeTest, AnEarthquakeHoldsForWholeSeconds) {
    Shake(ShakeType::Earthquake, 5, 0.5f);
    Shake(ShakeType::Earthquake, 3, 2.7f);
    // The later quake replaces the stronger one instead of adding to it. Its 2.7 seconds count as
    // 2, so frame 116 still holds and frame 124 is past the end.
    EXPECT_EQ(GainAfter(1), 3);
    EXPECT_EQ(GainAfter(115), 3);
    EXPECT_EQ(GainAfter(8), 0);
}

} // namespace
