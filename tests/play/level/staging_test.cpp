/*
 * Checks the sound and the effects around the play: the menu's music must carry on through a
 * dialog, and the final enemy's effects must come in order during its flight. One test compares
 * recorded samples, the other watches particle systems through a hook that runs each frame.
 */
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "game/gameplay/characters/base_character_controller.h"
#include "game/gameplay/level/level_director.h"
#include "support/play_test.h"
#include "support/sound_recorder.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;

namespace {

class StagingTest : public Testing::PlayTest {
protected:
    /// What a new launch sounds like in its sixth second, after these steps on the menu.
    std::vector<float> SoundAfter(std::string_view steps) {
        Relaunch();
        Play(steps);
        // Recording starts at a fixed time after the launch however long the steps took, so two
        // launches can be compared sample by sample.
        Game().RunUntil([] { return Time::Realtime() >= 5; }, "the sixth second");
        Testing::SoundRecorder recorder;
        Game().RunFor(0.1);
        // Two silent recordings would also be equal, so silence fails here.
        EXPECT_GT(recorder.TakePeak(), 0.01f);
        return recorder.Samples;
    }
};

TEST_F(StagingTest, TheMenusMusicPlaysOnThroughADialog) {
    const auto undisturbed = SoundAfter("seconds:1");
    EXPECT_EQ(SoundAfter("tap:m_OptionsButton wait:OptionsScreen key:Escape wait:MainMenuScreen"), undisturbed);
}

TEST_F(StagingTest, TheFinalEnemysEffectsFollowTheFlightAndTheTrailEnds) {
    Play("wait:MainMenuScreen state:Ready tap:m_StartGamePointerListener");
    // The list ends with the final enemy and the player.
    const auto boss = Game().Service<Gameplay::LevelDirector>()->AllCharacters().rbegin()[1]->GetTransform();
    const auto isAlive = [&](const char* effect) {
        return boss->FindNearest(effect).at(0)->GetComponent<ParticleSystem>()->IsAlive();
    };

    std::vector<std::string> seen;
    Game().OnFrame = [&] {
        for (const char* effect : {"Landing", "Trail", "KickBurst"}) {
            // A name is added only the first time its effect is alive, which leaves the list in
            // order of first appearance.
            if (isAlive(effect) && std::ranges::count(seen, effect) == 0)
                seen.emplace_back(effect);
        }
    };
    Play("steer:well seconds:1");
    // The hook holds references to locals of this test, so it is removed before they go.
    Game().OnFrame = nullptr;

    EXPECT_THAT(seen, testing::ElementsAre("KickBurst", "Trail", "Landing"));
    EXPECT_FALSE(isAlive("Trail"));
}

} // namespace
