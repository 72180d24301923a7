#pragma once

#include "measuring.h"
#include "playtest/driver.h"
#include "support/temporary_folder.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Settings {
struct LevelSettings;
}

namespace Bench {

struct Theme {
    std::string_view Name;
    std::string_view Character; ///< One who plays in it.
};

inline constexpr Theme kThemes[] = {{"Street", "Kid"}, {"Beach", "Surfer"}, {"Neon", "Ninja"}};
inline constexpr int kDefaultSamples = 4;
inline constexpr std::string_view kReachMenu = "wait:MainMenuScreen state:Ready";
inline constexpr std::string_view kPlayWell = "tap:m_StartGamePointerListener steer:well";

/// A first launch of the shipped game, in a data folder of its own, with every frame drawn.
class TimedGame {
public:
    /// Without `samples` nothing is drawn.
    explicit TimedGame(std::optional<int> samples, std::uint64_t seed = 0);

    Playtest::Driver& Driver() { return m_Driver; }

    /// Plays the steps, and times the frames at whose end `counts` holds. The pilot's thinking is no part of a frame.
    FrameTimes Time(std::string_view steps, const std::function<bool()>& counts = {});

    /// These start from the main menu, and end there with the level built anew.
    void ChooseCharacter(std::string_view name);
    void ChooseBusiestLevel();
    void ChangeLevel(const std::function<void(Settings::LevelSettings&)>& change);

    /// From the death or the win screen to the menu of the next level.
    void ReturnToMenu();

private:
    void Rebuild();

    Testing::TemporaryFolder m_Folder;
    Playtest::Driver m_Driver;
};

} // namespace Bench
