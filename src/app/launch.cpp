#include "app/launch.h"

#include "engine/audio/audio.h"
#include "engine/core/globals.h"
#include "engine/core/launch_failure.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/run_loop.h"
#include "engine/render/textures/texture.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/file.h"
#include "engine/scene/scene.h"
#include "framework/blur/kawase_blur.h"
#include "game/data/user/local_storage.h"
#include "game/data/user/user_data_local_storage.h"
#include "game/game_types.h"
#include "outside/ads/local_ad_mediation.h"
#include "outside/ads/local_offerwall.h"
#include "outside/analytics/local_analytics.h"
#include "outside/cloud/local_cloud.h"
#include "outside/http/curl_http_client.h"
#include "outside/http/local_http_client.h"
#include "outside/notifications/local_notification_centre.h"
#include "outside/prices/local_product_prices.h"
#include "outside/sign_in/local_sign_in.h"

#include <csignal>
#include <memory>

using namespace Engine;
using namespace Quenwick::User;

namespace App {
namespace {

constexpr const char* kTitle = "Anvilwork";
constexpr const char* kIcon = "Sprites/AppIcon.svg";
constexpr const char* kFirstScene = "Init";
constexpr const char* kDatabaseFile = "CloudDatabase.json";

void InstallMachine(const LaunchOptions& options) {
    // Past a limit on the size of files, a write is refused like one on a full disk, and owed, instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Nor does a log whose reader has gone, say a pipe that was closed: its lines are lost, and the game goes on.
    std::signal(SIGPIPE, SIG_IGN);
    DataFolder::Set(options.DataFolder);
    // The folder's lock says that no other write is alive.
    File::RemoveDrafts(options.DataFolder);
    // What a full disk refuses is owed until there is room, so each file that can be owed must fit in the folder.
    for (const auto& file : {Preferences::FilePath(), LocalStorage::GetFilePathFromId(UserDataLocalStorage::kFileId),
                             Outside::LocalNotificationCentre::SchedulePath()})
        DataFolder::RequireRoomFor(file);
    Display::Configure(options.Screen);
    if (options.VirtualStart) {
        Install<IClock>(std::make_shared<VirtualClock>(*options.VirtualStart));
        Install<IDevice>(std::make_shared<VirtualDevice>());
    } else {
        Install<IClock>(std::make_shared<SystemClock>());
        Install<IDevice>(std::make_shared<SystemDevice>());
    }
}

void InstallOutsideServices(const LaunchOptions& options) {
    Install<Outside::IAdMediation>(std::make_shared<Outside::LocalAdMediation>());
    Install<Outside::IOfferwall>(std::make_shared<Outside::LocalOfferwall>());
    Install<Outside::IProductPrices>(std::make_shared<Outside::LocalProductPrices>());
    Install<Outside::ICloudDependencies>(std::make_shared<Outside::LocalCloudDependencies>());
    Install<Outside::ICloudAuth>(std::make_shared<Outside::LocalCloudAuth>());
    Install<Outside::ICloudDatabase>(std::make_shared<Outside::LocalCloudDatabase>(options.DataFolder / kDatabaseFile));
    Install<Outside::IGameServices>(std::make_shared<Outside::LocalGameServices>());
    Install<Outside::ISocialNetwork>(std::make_shared<Outside::LocalSocialNetwork>());
    Install<Outside::ICloudAnalytics>(std::make_shared<Outside::LocalCloudAnalytics>());
    Install<Outside::ICrashReporter>(std::make_shared<Outside::LocalCrashReporter>());
    Install<Outside::IAttribution>(std::make_shared<Outside::LocalAttribution>());
    Install<Outside::INotificationCentre>(std::make_shared<Outside::LocalNotificationCentre>());
    if (options.Online)
        Install<Outside::IHttpClient>(std::make_shared<Outside::CurlHttpClient>());
    else
        Install<Outside::IHttpClient>(std::make_shared<Outside::LocalHttpClient>());
}

} // namespace

Launch::Launch(const LaunchOptions& options)
    : m_FolderLock(options.DataFolder), m_Application({.AssetFolder = options.AssetFolder, .Seed = options.Seed}) {
    InstallMachine(options);
    InstallOutsideServices(options);
    if (options.Output != Output::None) {
        m_Window.emplace(WindowOptions{.Title = kTitle,
                                       .Icon = options.AssetFolder / kIcon,
                                       .Screen = options.Screen,
                                       .FitToDesktop = options.FitToDesktop,
                                       .Offscreen = options.Output == Output::Offscreen});
        // Where it cannot start, the launch ends now, with the reason, rather than in the middle of loading a scene.
        VectorTexture::StartRasterising();
    }
    if (options.Output == Output::Desktop)
        Audio::OpenDevice();
    Orvalis::Game::RegisterGameTypes();
}

void Launch::Start() {
    CreateKawaseBlur();
    Scenes::Load(kFirstScene);
}

void Launch::Run() {
    RunInRealTime(m_Application, m_Window.value());
}

void Launch::End() {
    m_Window.reset();
    m_Application.End();
}

const std::optional<std::string>& Launch::Failure() const {
    return LaunchFailure();
}

} // namespace App
