/*
 * Wins a level as each of three characters and checks that the scenery's props rest on the menu
 * and go off during the run. The character is switched on the menu, before the run starts.
 */
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/data/settings/player_character_settings.h"
#include "game/gameplay/run/gameplay_director.h"
#include "game/gameplay/scenery/scenery_trigger.h"
#include "support/play_test.h"

#include <algorithm>
#include <string>

using namespace Engine;
using namespace Gameplay;

namespace {

class Theme : public Testing::PlayTest, public ::testing::WithParamInterface<const char*> {
protected:
    static bool IsAPropGoingOff() {
        return std::ranges::any_of(Scenes::FindComponents<SceneryTrigger>(), [](const Ref<SceneryTrigger>& trigger) {
            return trigger->GetComponentInChildren<ParticleSystem>()->IsAlive();
        });
    }
};

TEST_P(Theme, ItsPropsGoOffAsThePlayerPassesAndItsRoadLeadsToAWin) {
    Play("wait:MainMenuScreen state:Ready");
    // The parameter completes the path, so "Kid" loads "Settings/PlayerCharacters/Kid".
    const auto character =
        Assets::Load<Settings::PlayerCharacterSettings>(std::string("Settings/PlayerCharacters/") + GetParam());
    Game()
        .Service<GameplayDirector>()
        ->SetPlayerCharacter(Settings::PlayerCharacterSettingsID(character->GetGuid()))
        .Forget();
    // Nothing awaits the switch of character, so these seconds give it time to finish.
    Play("seconds:4");
    EXPECT_FALSE(IsAPropGoingOff());

    bool wentOff = false;
    // Remembers a single lively frame, since the effects may have ended by the time the win screen
    // opens.
    Game().OnFrame = [&] { wentOff = wentOff || IsAPropGoingOff(); };
    Play("tap:m_StartGamePointerListener steer:well wait:WinScreen");
    Game().OnFrame = nullptr;
    EXPECT_TRUE(wentOff);
}

INSTANTIATE_TEST_SUITE_P(OfCharacter, Theme, ::testing::Values("Kid", "Surfer", "Ninja"));

} // namespace
