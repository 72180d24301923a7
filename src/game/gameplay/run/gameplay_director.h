#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/core/dependencies/locator.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/level_theme_settings.h"
#include "game/data/settings/player_character_settings.h"
#include "game/gameplay/run/gameplay_state.h"
#include "game/gameplay/run/run_statistics.h"

#include <memory>

namespace Orvalis::Framework::Screens::Core {
class IScreenHolder;
}

namespace Orvalis::Game::Gui {
class MainMenuScreen;
}

namespace Quenwick::User {
class User;
}

namespace Orvalis::Game::Ads {
class IAdsService;
}

namespace Gameplay {

class EnemyCache;
class EnemyDirector;
class GameplayObjectCache;
class InputDriver;
class LevelDirector;
class PlayerController;

/// Directs one run after another: builds the level, starts the run, turns a death into the death screen and a landing
/// into the win screen and its reward, and returns to the main menu.
class GameplayDirector final : public Engine::Component,
                               public Framework::Core::IInitializable<>,
                               public Framework::Core::IStarteableAsync {
public:
    GameplayDirector();
    void Fields(Engine::FieldList& fields) override;

    /// The services that the scene registers after the director. Their order is that of their updates.
    Framework::Core::Dependencies RegisterGameplayServices() const;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    Engine::Task<> OnStartAsync() override;
    /// Lets a press on the menu's start area begin a run, and asks for the banner.
    void OnMainSceneLoaded(const Engine::Ref<Orvalis::Game::Gui::MainMenuScreen>& mainMenu);

    GameplayState GetGameplayState() const { return m_GameplayState; }
    /// The only writer of the state. A death or a win begins before the state is stored and announced.
    void SetGameState(GameplayState state);

    const Settings::LevelSettingsID& LevelSettingsID() const { return m_LevelSettingsID; }
    const Settings::LevelSettingsID& BonusLevelSettingsID() const { return m_BonusLevelID; }
    const Settings::LevelThemeSettingsID& ThemeSettingsID() const { return m_CurrentThemeID; }
    Settings::PlayerCharacterSettingsID PlayerCharacterID() const;
    /// The character in play: the user's current one, or the starting character while that one cannot be played.
    Settings::PlayerCharacterSettingsID WornCharacterID() const;

    /// Whether a death may offer a continue at all; the tester menu switches it.
    bool ContinuePossible() const { return m_ContinuePossible; }
    void SetContinuePossible(bool possible) { m_ContinuePossible = possible; }

    /// Builds the player's current level, in the theme of their character. A set-up that is under way ends first.
    Engine::Task<> SetupLevel();
    /// Changes and saves the character, and builds the level anew unless it is built, or being built, in the
    /// character's theme. A run that is on keeps its level.
    Engine::Task<> SetPlayerCharacter(Settings::PlayerCharacterSettingsID id);
    /// Ignored unless the level is ready.
    void StartNewGame();
    RunStatistics GetRunStatistics() const;
    /// The end of every run, won or lost.
    void ResetGame();

    /// Raised by every SetGameState, even if the state stays the same.
    Engine::Event<GameplayState> OnGameplayStateChanged;

private:
    /// The character to play while the current one cannot be played. Throws if that cannot be played either.
    static Settings::PlayerCharacterSettingsID StartingCharacter(const Settings::PlayerCharacterSettingsID& current);
    Engine::Task<> BuildLevel();
    Engine::Task<> StartNewGame_Task();
    Engine::Task<> ProcessDeath();
    Engine::Task<> ProcessWin();
    void ContinueRun();

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<LevelDirector> m_LevelDirector;
    Engine::Ref<EnemyDirector> m_EnemyDirector;
    Engine::Ref<InputDriver> m_InputDriver;
    /// The level settings that fill the bonus stage.
    Settings::LevelSettingsID m_BonusLevelID;

    std::shared_ptr<EnemyCache> m_EnemyCache;
    std::shared_ptr<GameplayObjectCache> m_GameplayObjectCache;
    Engine::Ref<Framework::Screens::Core::IScreenHolder> m_ScreenHolder;
    Engine::Ref<Orvalis::Game::Ads::IAdsService> m_AdsService;
    Engine::Ref<Quenwick::User::User> m_User;

    GameplayState m_GameplayState = GameplayState::Initialization;
    Engine::Task<> m_LevelBuild;
    Settings::LevelSettingsID m_LevelSettingsID;
    Settings::LevelThemeSettingsID m_CurrentThemeID;
    int m_ContinueCount = 0;
    bool m_ContinuePossible = false;
};

} // namespace Gameplay
