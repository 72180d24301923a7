#pragma once

#include "engine/runtime/file.h"
#include "framework/screens/core/i_screen_holder.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/user/user.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Testing {

/// The whole game, in a data folder of its own. An error line that the test has not taken fails it.
class PlayTest : public ::testing::Test {
protected:
    PlayTest() { m_Options.Launch.DataFolder = m_Folder.Path(); }
    ~PlayTest() override { Quit(); }

    /// The running launch. If there is none it makes one from `m_Options`, which starts with its first frame.
    Playtest::Driver& Game() { return m_Driver ? *m_Driver : m_Driver.emplace(m_Options); }
    void Play(std::string_view steps) { Game().Run(steps); }

    /// A component of the top screen's nearest object of that name.
    template <class T>
    Engine::Ref<T> Find(std::string_view name) {
        return Game().TopScreen()->GetTransform()->FindNearest(name).at(0)->GetComponent<T>();
    }

    Quenwick::User::User& Player() { return *Game().Service<Quenwick::User::User>(); }
    Quenwick::User::UserData& Data() { return *Player().Data(); }
    Quenwick::User::DataModules::CommonUserData& Common() { return *Data().CommonData; }
    Framework::Screens::Core::IScreenHolder& Screens() {
        return *Game().Service<Framework::Screens::Core::IScreenHolder>();
    }

    /// Ends the launch. The next one finds the same data folder.
    void Quit() {
        if (!m_Driver)
            return;
        m_Driver->Quit();
        EXPECT_THAT(m_Driver->Errors(), ::testing::IsEmpty());
        m_Driver.reset();
    }

    /// Starts the game anew and waits for its main menu.
    void Relaunch() {
        Quit();
        Play("wait:MainMenuScreen");
    }

    const std::filesystem::path& Folder() const { return m_Folder.Path(); }
    std::filesystem::path SavePath() const { return Folder() / "LocalStorage/SandboxUserDataModules.dat"; }
    std::string SaveFile() const { return Engine::File::Read(SavePath()).value(); }

    Playtest::Options m_Options;

private:
    TemporaryFolder m_Folder;
    std::optional<Playtest::Driver> m_Driver;
};

} // namespace Testing
