/*
 * Pushes arbitrary bytes through the game's own loading code, with one reader for each kind of
 * outside data. A reader puts the input where the game looks for it (a file, a preference, cloud
 * text or an HTTP header), runs the real loading path and reports whether the game took it. The
 * verdict comes from the error log, a file left in place, a caught exception or a request that was
 * not made. Most readers then load again what the game wrote, and throw if that goes wrong. The
 * data folder and the installed services are process-wide, so two readers must not work side by
 * side.
 */
#include "fuzz/readers.h"

#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/file.h"
#include "framework/core/dependencies/dependency_locator.h"
#include "game/data/cloud/firebase_user_data.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/local_storage.h"
#include "game/data/user/user_data.h"
#include "game/data/user/user_data_local_storage.h"
#include "game/game_types.h"
#include "game/monetisation/offers/special_offer_manager.h"
#include "game/monetisation/offers/special_offer_settings.h"
#include "game/shell/services/server_time_service.h"
#include "outside/http/local_http_client.h"
#include "outside/notifications/local_notification_centre.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Quenwick::User;

namespace Fuzz {
namespace {

namespace fs = std::filesystem;

// Throws in every build, unlike assert. The exception leaves Read, so the caller can tell a broken
// promise from an input that was merely refused, which is a plain false.
void Require(bool condition, const char* promise) {
    if (!condition)
        throw std::logic_error(fmt::format("Broken promise: {}", promise));
}

// Owns the working folder and listens to the log, so that a derived reader can turn logged errors
// into a verdict.
class LoggingReader : public Reader {
public:
    explicit LoggingReader(fs::path dataFolder) : m_Folder(std::move(dataFolder)) {}

protected:
    /// Whether no error was logged since the last call.
    bool WasQuiet() { return !std::exchange(m_HeardError, false); }

    // Deletes what lies in the folder but not the folder itself, because the path handed to
    // DataFolder has to stay usable for the next input.
    void EmptyFolder() const {
        for (const auto& entry : fs::directory_iterator(m_Folder))
            fs::remove_all(entry);
    }

    fs::path m_Folder;

private:
    // Declared before the sink, whose callback writes to it: it must be initialised earlier and
    // destroyed later. As a base member it also outlives the applications of the derived readers,
    // which may still log while they shut down.
    bool m_HeardError = false;
    // The flag is only ever raised here, so a harmless message after an error does not hide it.
    // Asking WasQuiet lowers it again.
    LogSink m_Sink{[this](LogLevel level, std::string_view) { m_HeardError |= level == LogLevel::Error; }};
};

/// The file is read once in a launch, so each input takes launches of its own. They need no assets.
class PreferencesReader final : public LoggingReader {
public:
    using LoggingReader::LoggingReader;

    // The input has to lie in the folder before the launch whose first access reads it. SetInt
    // then gives the second launch a value to look for, whether or not the input was sound.
    bool Read(std::string_view input) override {
        EmptyFolder();
        File::Append(m_Folder / "preferences.json", input);
        Launch();
        Preferences::SetInt("added", 1);
        // Taken before the second launch. Asking also lowers the flag, so the check below hears
        // only errors logged from here on.
        const bool accepted = WasQuiet();

        Launch();
        // Holds for refused inputs too: whatever the first launch made of a damaged file, the next
        // one must read without an error.
        Require(Preferences::GetInt("added") == 1 && WasQuiet(), "a change reaches the next launch");
        return accepted;
    }

private:
    void Launch() {
        // emplace destroys the running application before it builds the next, so two never exist
        // at once.
        m_Application.emplace(ApplicationOptions{.AssetFolder = m_Folder});
        DataFolder::Set(m_Folder);
    }

    std::optional<Application> m_Application;
};

/// The stand-in's reminder schedule, which is read once in a launch.
class ScheduleReader final : public LoggingReader {
public:
    using LoggingReader::LoggingReader;

    // Two notification centres stand for two launches. The first meets the input, the second meets
    // what the first wrote.
    bool Read(std::string_view input) override {
        EmptyFolder();
        const Application application(ApplicationOptions{.AssetFolder = m_Folder});
        DataFolder::Set(m_Folder);
        const fs::path path = Outside::LocalNotificationCentre::SchedulePath();
        File::Append(path, input);
        Outside::LocalNotificationCentre first;
        first.Initialize();
        // A schedule that cannot be read is moved aside.
        const bool accepted = fs::exists(path);
        // A change makes the centre write its schedule. After a refusal the path is empty, so this
        // has to create the file anew.
        first.RegisterChannel({.Id = "added"});

        Outside::LocalNotificationCentre second;
        second.Initialize();
        // Had the second centre found the file unreadable, it would have moved it aside. The read
        // would then give an empty text without the channel, and the promise would count as
        // broken.
        Require(File::Read(path).value_or("").find(R"("added":)") != std::string::npos,
                "a written schedule can be read");
        return accepted;
    }
};

/// One application with the shipped settings serves every input.
class GameReader : public LoggingReader {
public:
    // The application is a member, so it already runs when this body installs the clock and device
    // and loads the settings. All of that stays for the reader's lifetime; only the input changes
    // between reads.
    explicit GameReader(const fs::path& dataFolder) : LoggingReader(dataFolder) {
        DataFolder::Set(dataFolder);
        // A set starting time keeps the verdict on an input independent of the day it is run.
        Install<IClock>(std::make_shared<VirtualClock>(DateTime(2025, 3, 10, 15)));
        Install<IDevice>(std::make_shared<VirtualDevice>());
        Orvalis::Game::RegisterGameTypes();
        Quenwick::Settings::SettingsManager::LoadSetting(0);
    }

protected:
    Application m_Application;
};

class SaveReader final : public GameReader {
public:
    using GameReader::GameReader;

    // The first pass may drop or repair parts of the input, so its result is not compared with the
    // input but with a second pass. A line of an unknown module, for example, may vanish in the
    // first pass, but nothing more may change in the second.
    bool Read(std::string_view input) override {
        EmptyFolder();
        File::Append(LocalStorage::GetFilePathFromId(UserDataLocalStorage::kFileId), input);
        const auto written = LoadAndSave();
        const bool accepted = WasQuiet();
        Require(LoadAndSave() == written, "a saved file loads as it was saved");
        // Lowers the flag, so that an error from the second pass is not held against the next
        // input.
        WasQuiet();
        return accepted;
    }

private:
    // Fresh objects each time leave the file as the only link between two passes. The save is
    // forced because a load that changed nothing would otherwise write nothing.
    static std::optional<std::string> LoadAndSave() {
        const auto data = std::make_shared<UserData>();
        const auto storage = std::make_shared<UserDataLocalStorage>();
        storage->Load(data).Result();
        storage->Save(*data, /*force=*/true);
        return LocalStorage::Load(UserDataLocalStorage::kFileId);
    }
};

class CloudReader final : public GameReader {
public:
    using GameReader::GameReader;

    bool Read(std::string_view input) override {
        // Hardly any change survives Base64, so the input also takes the place of the decoded save text.
        LoadText([&] { return std::string(input); });
        // Only this verdict counts. That of the undecoded text above is dropped, though an
        // exception from its saving or reloading still gets out.
        return LoadText([&] { return FirebaseUserData::Parse(input).Data(); });
    }

private:
    // Takes a function, not a text, so that the parsing of the cloud record also runs inside the
    // try and its exceptions count as a refusal.
    static bool LoadText(const std::function<std::string()>& read) {
        const auto data = std::make_shared<UserData>();
        try {
            data->Load(read());
        } catch (const std::exception&) {
            return false; // as the cloud storage does
        }
        // Outside the try on purpose: once a text was accepted, an exception from saving it or
        // loading it again must reach the caller.
        std::string text;
        data->Save(text, /*force=*/true);
        std::make_shared<UserData>()->Load(text);
        return true;
    }
};

class OffersReader final : public GameReader {
public:
    using GameReader::GameReader;

    // The input becomes the stored record under the key that the storage is built with. Each input
    // overwrites the last one there, so the folder need not be emptied.
    bool Read(std::string_view input) override {
        using namespace Demo::SpecialOffers;
        constexpr const char* kKey = "offers";
        Preferences::SetString(kKey, std::string(input));

        const auto locator = std::make_shared<DependencyLocator>();
        const auto storage = std::make_shared<PlayerPrefsActiveSpecialOffersStorage>(kKey);
        const auto definitions = std::make_shared<SpecialOffersSettingsProvider>();
        const auto time = std::make_shared<TimeService>();
        locator->Register(storage);
        locator->Register(definitions);
        locator->Register(time);

        const auto manager = std::make_shared<SpecialOfferManager>();
        manager->Initialize(std::make_shared<LocatorContext>(locator));
        manager->OnStart();
        // Only errors up to the start decide. Those of the update are left out of the verdict.
        const bool accepted = WasQuiet();
        manager->OnUpdate();
        // Works both ways: an accepted record must still load after the update, and a refused one
        // must not come back as a value.
        Require(storage->Load().has_value() == accepted, "a rewritten record can be read");
        WasQuiet();
        return accepted;
    }
};

class DateReader final : public GameReader {
public:
    using GameReader::GameReader;

    bool Read(std::string_view input) override {
        using namespace Orvalis::Game::Service;
        const auto http = std::make_shared<Outside::LocalHttpClient>();
        // A new client for each input starts with no requests counted, which the verdict below
        // depends on.
        Install<Outside::IHttpClient>(http);
        const auto sites = ServerTimeSettings::Get()->ProbeUrls;
        http->SetResponse(sites.at(0), {.Status = 200, .Headers = {{"date", std::string(input)}}});

        const auto service = std::make_shared<ServerTimeService>();
        const Task<> firstRead = service->InitializeAsync(nullptr);
        // The task moves on only while the application steps, so waiting without stepping would
        // never end.
        while (!firstRead.IsDone())
            m_Application.Step(1.0 / 60);
        service->DeInitialize();

        // The second site is asked only when the first gave no usable date, so no request there
        // means that the header was taken.
        const bool accepted = http->RequestCount(sites.at(1)) == 0;
        // A prefix is enough, so bytes after a complete date are tolerated. The date itself must
        // be written exactly as the game would write it.
        Require(!accepted || input.starts_with(service->UtcNow().ToHttpDate()), "the time is that of the header");
        return accepted;
    }
};

} // namespace

// The names must match kReaderNames, from which the usage text is made. A name added only there
// would be offered to the user and then answered with null.
std::unique_ptr<Reader> MakeReader(std::string_view name, const fs::path& dataFolder) {
    if (name == "save")
        return std::make_unique<SaveReader>(dataFolder);
    if (name == "preferences")
        return std::make_unique<PreferencesReader>(dataFolder);
    if (name == "offers")
        return std::make_unique<OffersReader>(dataFolder);
    if (name == "cloud")
        return std::make_unique<CloudReader>(dataFolder);
    if (name == "schedule")
        return std::make_unique<ScheduleReader>(dataFolder);
    if (name == "date")
        return std::make_unique<DateReader>(dataFolder);
    return nullptr;
}

} // namespace Fuzz
