#include "engine/core/globals.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/encoding/base64.h"
#include "engine/runtime/file.h"
#include "engine/scene/scene.h"
#include "engine/serialization/json.h"
#include "game/data/cloud/firebase_user_data_storage.h"
#include "game/data/modules/shop_user_data.h"
#include "game/data/user/local_storage.h"
#include "game/shell/game.h"
#include "outside/cloud/local_cloud.h"
#include "outside/sign_in/local_sign_in.h"
#include "support/play_test.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Outside;
using namespace Quenwick::User;

namespace {

/// The game with the cloud storage in front of the save file.
class CloudGame final : public Orvalis::Game::Game {
    // The base class's services stay as they are, and the storage and the database service go in
    // front of them, in that order.
    Framework::Core::Dependencies GetServices() override {
        Framework::Core::Dependencies services = Game::GetServices();
        services.insert(services.begin(),
                        {std::make_shared<FirebaseUserDataStorage>(), std::make_shared<FirebaseDatabaseService>()});
        return services;
    }
};

// The cast to a reference throws std::bad_cast if the installed implementation is no StandIn, so a
// wrong setup ends the test.
template <class Interface>
StandIn& StandInFor() {
    return dynamic_cast<StandIn&>(Installed<Interface>());
}

/// Devices with a data folder each, and one database for all.
class CloudSave : public Testing::PlayTest {
protected:
    /// Stops short of the first frame, so that a stand-in can still be told to fail.
    void Launch(const std::string& device) {
        // The device before has to be gone before the folder changes, because the options count
        // for the next game that is set up.
        Quit();
        m_Options.Launch.DataFolder = Folder() / device;
        // Zero frames are enough to have the first scene's objects, which the search below needs.
        Game().Step(0);
        // Each launch gets a new database object over the same file: the records carry over from
        // device to device, but a failure or stall set on the earlier object does not.
        Install<ICloudDatabase>(std::make_shared<LocalCloudDatabase>(DatabaseFile()));
        const auto shipped = Scenes::FindComponent<Orvalis::Game::Game>();
        // The replacement sits on the same game object. The shipped component is destroyed at
        // once, not at the end of a frame, so the first frame finds CloudGame alone.
        shipped->GetGameObject()->AddComponent<CloudGame>();
        DestroyImmediate(shipped);
    }

    std::int64_t CoinsAtMenu() {
        Play("wait:MainMenuScreen");
        return Common().Coins();
    }

    // The forced save does not wait for the pause between writes to the server, and the two frames
    // after it let the write go through before another device is launched.
    void Earn(int coins) {
        Play("wait:MainMenuScreen");
        Common().AddCoins(coins);
        Player().Save(/*force=*/true);
        Game().Step(2);
    }

    /// Leaves "phone" with 100 coins, and a newer copy with 150 in the cloud.
    void LetPhoneFallBehind() {
        // The tablet starts from the phone's 100 in the cloud, so its 50 make 150, while the
        // phone's own file stays at 100. The tablet is still running on return.
        Launch("phone");
        Earn(100);
        Launch("tablet");
        Earn(50);
    }

    // Changes one field of the first record only. The file and that record must exist already, so
    // some device has to have saved before.
    void EditRecord(const std::string& key, Json value) {
        Json database = Json::Parse(File::Read(DatabaseFile()).value());
        database.Children().at(0).Set(key, std::move(value));
        File::Replace(DatabaseFile(), database.Dump());
    }

    /// Plays to the main menu, and gives the lines that the sign-in services logged on the way, and the errors.
    std::pair<std::vector<std::string>, std::vector<std::string>> SignInLogAtMenu() {
        std::vector<std::string> lines, errors;
        // The sink collects while it is in scope, here for the way to the menu. The level is
        // tested first, so an error that begins with "####" counts as an error.
        const LogSink sink([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
            else if (line.starts_with("####"))
                lines.emplace_back(line);
        });
        Play("wait:MainMenuScreen");
        return {lines, errors};
    }

    FirebaseDatabaseService& Cloud() { return *Game().Service<FirebaseDatabaseService>(); }
    FirebaseUserDataStorage& Storage() { return *Game().Service<FirebaseUserDataStorage>(); }
    std::filesystem::path DatabaseFile() const { return Folder() / "database.json"; }
};

TEST_F(CloudSave, TheNewerCopyWinsInBothDirections) {
    LetPhoneFallBehind();
    EXPECT_EQ(CoinsAtMenu(), 150);
    const std::int64_t tabletCounter = Cloud().DataCounter();

    Launch("phone");
    EXPECT_EQ(CoinsAtMenu(), 150);
    // Taking over the cloud copy also moves the phone's counter past the tablet's, so that the
    // phone's later saves count as newer.
    EXPECT_GT(Cloud().DataCounter(), tabletCounter);
    // The 7 coins reach only the phone's file. The next start must prefer that file's 157 to the
    // cloud's 150 and send it up, or the tablet would still see 150.
    StandInFor<ICloudDatabase>().SetFailing(true);
    Earn(7);

    Launch("phone");
    EXPECT_EQ(CoinsAtMenu(), 157);
    Launch("tablet");
    EXPECT_EQ(CoinsAtMenu(), 157);
}

TEST_F(CloudSave, TheNextSaveMakesUpForAFailedWriteInBothCopies) {
    Launch("phone");
    Earn(100);
    const std::filesystem::path file = LocalStorage::GetFilePathFromId(UserDataLocalStorage::kFileId);
    std::filesystem::remove(file);
    // A folder in the place of the save file makes the write fail.
    std::filesystem::create_directory(file);
    // The coins are added before Save throws, so the running game already holds 100 + 5 = 105.
    EXPECT_THROW(Earn(5), std::system_error);
    std::filesystem::remove(file);

    Game().RunFor(130); // past the pause between two unforced writes to the server
    // Nothing has changed since the failed save, so this unforced one writes 105 to the file and
    // the cloud only if the failure left the progress marked as unsaved.
    Player().Save();
    Game().Step(2);
    EXPECT_THAT(File::Read(file).value(), testing::HasSubstr(R"("m_Coins":105,)"));
    Launch("tablet");
    EXPECT_EQ(CoinsAtMenu(), 105);
}

TEST_F(CloudSave, ATieKeepsTheLocalCopy) {
    Launch("phone");
    Earn(100);
    const std::int64_t phoneCounter = Cloud().DataCounter();
    Launch("tablet");
    Earn(50);
    // The cloud still holds 150 coins but now carries the phone's counter, so the two copies
    // differ in content and tie in age.
    EditRecord("c", phoneCounter);

    Launch("phone");
    EXPECT_EQ(CoinsAtMenu(), 100);
}

TEST_F(CloudSave, ASilentServerIsGivenUpAfter45SecondsForTheLocalCopy) {
    LetPhoneFallBehind();
    Launch("phone");
    // A stalled server gives no answer, not even an error, so only the time limit can end the
    // wait.
    StandInFor<ICloudDatabase>().SetStalled(true);

    Game().RunFor(44);
    EXPECT_EQ(Scenes::Active()->Name(), "Init");
    EXPECT_EQ(CoinsAtMenu(), 100);
    // The wait takes 45 seconds, which leaves the rest of the start-up less than 5.
    EXPECT_LT(Time::Realtime(), 50);
}

TEST_F(CloudSave, AnUnreadableCloudCopyLeavesTheLocalCopyAndItsCounter) {
    // Far above what the phone reaches with its few saves, so the cloud copy would win if it could
    // be read.
    constexpr int kCloudCounter = 1000;
    const auto encoded = [](std::string_view text) { return ToBase64(AsBytes(text)); };
    // Each entry names a field of the record and the value to put there. The first two are sound
    // Base64 around unreadable text, the third is no Base64 at all, and the last one damages the
    // counter instead of the data.
    const std::pair<std::string, Json> damages[] = {
        {"d", encoded("CommonData#1@{broken")},
        {"d", encoded("no module")},
        {"d", "not Base64!"},
        {"d", ""},
        {"d", encoded("\n")},
        {"c", "many"},
    };
    Launch("phone");
    Earn(100);

    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(value.Dump());
        // Set anew in each round, as a launch may have written the record since. For the "c" entry
        // the next line replaces it again.
        EditRecord("c", kCloudCounter);
        EditRecord(key, value);
        Launch("phone");
        EXPECT_EQ(CoinsAtMenu(), 100);
        // The rejected copy's counter must not be taken over either.
        EXPECT_LT(Cloud().DataCounter(), kCloudCounter);
    }
}

TEST_F(CloudSave, ARejectedCloudCopyLeavesNothingInAModuleThatTheFileLacks) {
    Launch("phone");
    Play("wait:MainMenuScreen");
    // The file has no Shop line, so nothing read from it could overwrite a value that the cloud
    // copy left in that module.
    LocalStorage::Save(UserDataLocalStorage::kFileId, "CommonData;1@{}\n");
    EditRecord("c", 1000);
    // Shop is readable and comes first; the unknown module after it gets the whole copy rejected.
    // IsPayer must not remain from the part that was already read.
    EditRecord("d", ToBase64(AsBytes("Shop#1@{\"IsPayer\":true}\nUnknown#1@{}")));

    Launch("phone");
    Play("wait:MainMenuScreen");
    EXPECT_FALSE(Data().ShopUserData->IsPayer);
}

TEST_F(CloudSave, AFailedSocialSignInFallsBackToTheDevice) {
    Launch("phone");
    Earn(100);
    EXPECT_EQ(Storage().Type(), SignInServiceType::Social);
    EXPECT_TRUE(dynamic_cast<LocalCloudAuth&>(Installed<ICloudAuth>()).Credential());

    Launch("tablet");
    StandInFor<IGameServices>().SetFailing(true);
    EXPECT_EQ(CoinsAtMenu(), 0) << "the device has a record of its own";
    EXPECT_EQ(Storage().Type(), SignInServiceType::Default);
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Preferences::GetInt("_frbSgnType_gvMygD", -1), 0);
    EXPECT_EQ(Preferences::GetString("_frbSgnInUserId_gvMygD"), "virtual-device");
    EXPECT_FALSE(Storage().Credential());
    EXPECT_TRUE(Cloud().Initialized());
}

TEST_F(CloudSave, TheSignInLogsItsFlagsAndTypesByName) {
    using Lines = std::vector<std::string>;
    Launch("phone");
    EXPECT_EQ(SignInLogAtMenu(),
              std::pair(Lines{"#### FacebookService Activated",
                              "#### FirebaseProfileService, LoginWithDefault CurrentType: None",
                              "#### SocialSignIn, m_SocialPlatform: Outside.LocalGameServices",
                              "#### SocialSignIn, success: True", "#### SocialSignIn localUser id: local-player",
                              "#### FirebaseProfileService, Social login result: True, dataId: local-player",
                              "#### FirebaseProfileService, Social login user name: Player",
                              "#### FirebaseProfileService, credential: Outside.CloudCredential"},
                        Lines{}));

    Launch("phone");
    StandInFor<IGameServices>().SetFailing(true);
    // The second start reads the type that the first one stored, hence Social instead of None. The
    // failed login still reports the earlier player's id, and the default login then changes it to
    // the device's.
    EXPECT_EQ(SignInLogAtMenu(),
              std::pair(Lines{"#### FacebookService Activated",
                              "#### FirebaseProfileService, LoginWithDefault CurrentType: Social",
                              "#### SocialSignIn, m_SocialPlatform: Outside.LocalGameServices",
                              "#### SocialSignIn, success: False",
                              "#### FirebaseProfileService, Social login result: False, dataId: local-player",
                              "#### LoginWithDefault, Default login result: True, dataId: virtual-device"},
                        Lines{}));
}

TEST_F(CloudSave, WithoutTheCloudTheGameKeepsToTheSaveFile) {
    LetPhoneFallBehind();
    const auto database = File::Read(DatabaseFile());

    for (const auto obstacle : {&StandInFor<ICloudDependencies>, &StandInFor<ICloudAuth>}) {
        Launch("phone");
        obstacle().SetFailing(true);
        EXPECT_EQ(CoinsAtMenu(), 100);
        EXPECT_FALSE(Cloud().Initialized());
        // Comparing the whole text shows that nothing was written to the database.
        EXPECT_EQ(File::Read(DatabaseFile()), database);
    }
}

TEST_F(CloudSave, AnIdleSaveCountsForNothingAndClearingEmptiesBothCopies) {
    Launch("phone");
    Earn(100);
    const std::int64_t counter = Cloud().DataCounter();
    Player().Save();
    EXPECT_EQ(Cloud().DataCounter(), counter);

    Player().ClearAllData();
    Game().Step(3);
    EXPECT_FALSE(Cloud().Initialized());
    // Zero coins after a new start show that neither the file nor the cloud brought the 100 back.
    Launch("phone");
    EXPECT_EQ(CoinsAtMenu(), 0);
}

} // namespace
