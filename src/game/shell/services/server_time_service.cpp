#include "game/shell/services/server_time_service.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/waits.h"
#include "engine/serialization/codecs.h"
#include "game/channel_id.h"

#include <cstddef>
#include <exception>
#include <string_view>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Outside;

namespace Orvalis::Game::Service {

namespace {

constexpr int kOnlineRefreshMilliseconds = 5000;

/// None for a failed request, whatever its headers say.
std::optional<DateTime> ReadDate(const HttpResponse& response) {
    const auto header = response.Headers.find("date");
    if (response.IsHttpError() || response.IsNetworkError() || header == response.Headers.end())
        return std::nullopt;

    constexpr std::string_view kZone = "GMT";
    const std::string_view text = header->second;
    const std::size_t zone = text.find(kZone);
    return zone == text.npos ? std::nullopt : DateTime::ParseHttpDate(text.substr(0, zone + kZone.size()));
}

} // namespace

Ref<ServerTimeSettings> ServerTimeSettings::Get() {
    return Assets::Load<ServerTimeSettings>("Settings/ServerTime");
}

void ServerTimeSettings::Fields(FieldList& fields) {
    fields.Add("ProbeUrls", ProbeUrls);
}

void ServerTimeSettings::OnAfterDeserialize() {
    if (ProbeUrls.empty())
        throw AssetError("ProbeUrls needs at least one address");
}

Task<> ServerTimeService::InitializeAsync(Ref<IContext>) {
    m_ProbeUrls = ServerTimeSettings::Get()->ProbeUrls;
    m_Cancelled = false;
    m_IsInternetReady = true;
    m_ProbeLoop = CheckConnectionsOverTime();
    m_ProbeLoop.Forget();
    co_await WaitUntil([this] { return m_Initialized || m_Cancelled; });
}

void ServerTimeService::DeInitialize() {
    m_Cancelled = true;
    m_ProbeLoop.Cancel();
    if (m_Request)
        m_Request->Cancel();
}

int ServerTimeService::TimeToRefresh() const {
    return m_IsInternetReady ? kOnlineRefreshMilliseconds : 0;
}

Task<> ServerTimeService::CheckConnectionsOverTime() {
    while (!m_Cancelled) {
        co_await CheckConnections();
        co_await DelayRealtime(TimeSpan::FromMilliseconds(TimeToRefresh()).TotalSeconds());
    }
}

Task<> ServerTimeService::CheckConnections() {
    for (const std::string& url : m_ProbeUrls) {
        if (co_await CheckTime(url)) {
            m_IsInternetReady = true;
            co_return;
        }
        if (m_Cancelled)
            co_return;
    }
    m_IsInternetReady = false;
    Messages::Publish(ChannelId::NO_INTERNET_AVAILABLE);
}

Task<bool> ServerTimeService::CheckTime(std::string url) {
    std::optional<DateTime> date;
    try {
        m_Request = Installed<IHttpClient>().Get(std::move(url));
        date = ReadDate(co_await *m_Request);
    } catch (const std::exception&) {
        // A request that is cancelled or breaks down is one more site that did not answer.
    }
    if (!date)
        co_return false;

    m_ServerTimeUtc = *date;
    m_Initialized = true;
    co_return true;
}

} // namespace Orvalis::Game::Service
