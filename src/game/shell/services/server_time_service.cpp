#include "game/shell/services/server_time_service.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/serialization/codecs.h"
#include "game/channel_id.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Outside;

namespace Orvalis::Game::Service {

namespace {

constexpr int kOnlineRefreshMilliseconds = 5000;
/// The pause after a round in which no site answered doubles with each such round, up to the last.
constexpr int kFirstOfflineRefreshMilliseconds = 1000;
constexpr int kLastOfflineRefreshMilliseconds = 16000;
/// A site that has not answered after this long no longer keeps the next one from being asked.
constexpr double kHeadStartSeconds = 2;

/// None for a failed request, whatever its headers say; `why` then tells what was wrong with it.
std::optional<DateTime> ReadDate(const HttpResponse& response, std::string& why) {
    if (response.IsNetworkError()) {
        why = response.NetworkError;
        return std::nullopt;
    }
    if (response.IsHttpError()) {
        why = fmt::format("status {}", response.Status);
        return std::nullopt;
    }
    const auto header = response.Headers.find("date");
    if (header == response.Headers.end()) {
        why = "no date";
        return std::nullopt;
    }

    constexpr std::string_view kZone = "GMT";
    const std::string_view text = header->second;
    const std::size_t zone = text.find(kZone);
    std::optional<DateTime> date;
    if (zone != text.npos)
        date = DateTime::ParseHttpDate(text.substr(0, zone + kZone.size()));
    if (!date)
        why = fmt::format("a date that does not read, \"{}\"", text);
    return date;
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
    co_await WaitUntil([this] { return m_Initialized || m_Cancelled || m_ProbeLoop.IsDone(); });
    // The game cannot go on without its clock: a failure of the reading before the first read is the start-up's, and
    // one after it ends the launch.
    if (m_ProbeLoop.HasFailed() && !m_Cancelled)
        m_ProbeLoop.Result();
    m_ProbeLoop.Require();
}

void ServerTimeService::DeInitialize() {
    m_Cancelled = true;
    // The round is a task of its own, which would otherwise go on waiting for the requests that end here.
    m_ProbeLoop.Cancel();
    m_Round.Cancel();
    CancelRequests();
}

int ServerTimeService::TimeToRefresh() const {
    if (m_IsInternetReady)
        return kOnlineRefreshMilliseconds;
    int pause = kFirstOfflineRefreshMilliseconds;
    for (int round = 1; round < m_FailedRounds && pause < kLastOfflineRefreshMilliseconds; ++round)
        pause *= 2;
    return std::min(pause, kLastOfflineRefreshMilliseconds);
}

Task<> ServerTimeService::CheckConnectionsOverTime() {
    while (!m_Cancelled) {
        m_Round = CheckConnections();
        co_await m_Round;
        co_await DelayRealtime(TimeSpan::FromMilliseconds(TimeToRefresh()).TotalSeconds());
    }
}

Task<> ServerTimeService::CheckConnections() {
    // A site has a head start: the next one is asked when it fails, or beside it once that is over. The round ends
    // with the first frame in which a date has arrived, taking that of the earliest site among them.
    for (const std::string& url : m_ProbeUrls) {
        m_Requests.push_back(Installed<IHttpClient>().GetHeaders(url));
        const Wait headStart = DelayRealtime(kHeadStartSeconds);
        co_await WaitUntil([&] { return headStart.await_ready() || m_Requests.back().IsDone() || TakeTime(); });
        if (m_Cancelled || TakeTime())
            break;
    }
    co_await WaitUntil([this] { return m_Cancelled || HaveRequestsEnded() || TakeTime(); });
    const bool answered = TakeTime();
    const std::string failures = answered ? std::string() : DescribeFailures();
    CancelRequests();

    if (answered) {
        m_IsInternetReady = true;
        m_FailedRounds = 0;
        co_return;
    }
    if (m_Cancelled)
        co_return;
    if (!m_Initialized && m_FailedRounds == 0)
        LogWarning("Waiting for the time of day, which no site has given yet: {}", failures);
    m_IsInternetReady = false;
    ++m_FailedRounds;
    Messages::Publish(ChannelId::NO_INTERNET_AVAILABLE);
}

bool ServerTimeService::HaveRequestsEnded() const {
    return std::ranges::all_of(m_Requests, &Task<HttpResponse>::IsDone);
}

bool ServerTimeService::TakeTime() {
    std::string why;
    for (const Task<HttpResponse>& request : m_Requests) {
        if (!request.IsDone() || request.HasFailed())
            continue;
        if (const std::optional<DateTime> date = ReadDate(request.Result(), why)) {
            m_ServerTimeUtc = *date;
            m_Initialized = true;
            return true;
        }
    }
    return false;
}

std::string ServerTimeService::DescribeFailures() const {
    std::vector<std::string> failures;
    for (std::size_t site = 0; site < m_Requests.size(); ++site) {
        std::string why = "no answer";
        if (m_Requests[site].IsDone() && !m_Requests[site].HasFailed())
            ReadDate(m_Requests[site].Result(), why);
        failures.push_back(fmt::format("{} ({})", m_ProbeUrls.at(site), why));
    }
    return fmt::format("{}", fmt::join(failures, ", "));
}

void ServerTimeService::CancelRequests() {
    for (const Task<HttpResponse>& request : std::exchange(m_Requests, {}))
        request.Cancel();
}

} // namespace Orvalis::Game::Service
