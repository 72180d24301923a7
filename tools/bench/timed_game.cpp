/*
 * Wraps a playtest driver for the benchmarks: it starts the game in a temporary folder, times
 * chosen frames and moves the game to a given character or level. Changes to the level take effect
 * through Rebuild, which steps frames until the new level is ready.
 */
#include "timed_game.h"

#include "engine/assets/assets.h"
#include "engine/render/graphics.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/gameplay/run/gameplay_director.h"

using namespace Engine;
using Gameplay::GameplayDirector;

namespace Bench {
namespace {

Playtest::Options OptionsFor(const std::filesystem::path& folder, std::optional<int> samples, std::uint64_t seed) {
    Playtest::Options options;
    options.Launch.DataFolder = folder;
    // No value and 0 differ: without a value there is no output at all, while 0 still draws
    // offscreen.
    options.Launch.Output = samples ? App::Output::Offscreen : App::Output::None;
    options.Launch.Screen.Samples = samples.value_or(0);
    options.Launch.Seed = seed;
    return options;
}

} // namespace

TimedGame::TimedGame(std::optional<int> samples, std::uint64_t seed)
    : m_Driver(OptionsFor(m_Folder.Path(), samples, seed)) {
    // Must follow the driver's construction, which switches drawing every frame off.
    Graphics::SetDrawsEveryFrame(samples.has_value());
}

FrameTimes TimedGame::Time(std::string_view steps, const std::function<bool()>& counts) {
    FrameTimes times;
    m_Driver.BeforeFrame = [&] {
        // Work still queued from before is finished first, so that it is not charged to this
        // frame.
        Graphics::Finish();
        times.BeginFrame();
    };
    m_Driver.OnFrame = [&] {
        if (!counts || counts())
            times.EndFrame();
    };
    m_Driver.Run(steps);
    // Both hooks refer to locals of this call, so they are cleared before it returns. Hooks that
    // were set earlier are replaced and not restored.
    m_Driver.BeforeFrame = m_Driver.OnFrame = nullptr;
    return times;
}

void TimedGame::ChooseCharacter(std::string_view name) {
    const auto character =
        Assets::Load<Settings::PlayerCharacterSettings>(fmt::format("Settings/PlayerCharacters/{}", name));
    const Settings::PlayerCharacterSettingsID id(character->GetGuid());
    // The change is a task that needs frames to complete, so the driver steps until it is done.
    const Task<> change = m_Driver.Service<GameplayDirector>()->SetPlayerCharacter(id);
    m_Driver.RunUntil([&] { return change.IsDone(); }, "the character");
}

/// The endless list builds up to its last level.
void TimedGame::ChooseBusiestLevel() {
    const auto levels = Quenwick::Settings::SettingsManager::LevelSettings();
    // Levels count from 0 across both lists. With 5 initial and 10 endless levels the last is 14,
    // and a player at level 3 is given 11 more.
    const auto last = static_cast<int>(levels->InitialLevelList.size() + levels->EndlesLevelList.size()) - 1;
    const auto progress = m_Driver.Service<Quenwick::User::User>()->Data()->CommonData;
    progress->AddLevel(last - progress->Level());
    Rebuild();
}

void TimedGame::ChangeLevel(const std::function<void(Settings::LevelSettings&)>& change) {
    change(*m_Driver.Service<GameplayDirector>()->LevelSettingsID().GetSettings());
    Rebuild();
}

void TimedGame::ReturnToMenu() {
    m_Driver.Service<GameplayDirector>()->ResetGame();
    m_Driver.Run("ad:skip state:Ready wait:MainMenuScreen");
}

void TimedGame::Rebuild() {
    const Task<> build = m_Driver.Service<GameplayDirector>()->SetupLevel();
    m_Driver.RunUntil([&] { return build.IsDone(); }, "the level");
}

} // namespace Bench
