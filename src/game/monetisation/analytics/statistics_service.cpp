/*
 * Counts sessions and focused seconds into the player's data and reports the totals to the
 * analytics backend. Time is measured from m_StartTime, which OnStart and a return of focus set to
 * the present, and is added up when focus is lost, a run ends or an update is forced. CountSession
 * needs OnStart to have run first, since that fetches the data it writes.
 */
#include "game/monetisation/analytics/statistics_service.h"

#include "engine/math/math.h"
#include "engine/runtime/saturating.h"
#include "game/channel_id.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/modules/statistic_data.h"
#include "game/data/user/user.h"
#include "game/monetisation/analytics/analytics_backend_service.h"

#include <utility>

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Analytics {

void StatisticsService::Initialize(Ref<IContext> context) {
    const Ref<ILocator> locator = context->Locator();
    m_TimeService = locator->Get<ITimeService>();
    m_AnalyticsBackend = locator->Get<IAnalyticsBackendService>()->AnalyticsBackend();
    m_User = locator->Get<Quenwick::User::User>();
    Messages::Subscribe(ChannelId::Gameplay::LEVEL_END, {this, &StatisticsService::OnLevelEnd});
}

void StatisticsService::OnStart() {
    m_StatisticData = m_User->Data()->StatisticData;
    m_StartTime = UtcSecsNow();
    m_Initialized = true;
}

void StatisticsService::CountSession() {
    if (std::exchange(m_SessionCounted, true))
        return;
    m_StatisticData->SessionCount = SaturatingAdd(m_StatisticData->SessionCount, 1);
    m_StatisticData->MarkAsDirty();
    const auto common = m_User->Data()->CommonData;
    common->SessionCounter = SaturatingAdd(common->SessionCounter, 1);
    common->MarkAsDirty();
}

void StatisticsService::DeInitialize() {
    Messages::Unsubscribe(ChannelId::Gameplay::LEVEL_END, {this, &StatisticsService::OnLevelEnd});
}

void StatisticsService::ApplicationFocus(bool focus) {
    // Before OnStart there is no data to write to and no start time to measure from.
    if (!m_Initialized)
        return;
    // Time away is skipped by starting afresh, as the seconds before it were added when focus was
    // lost.
    if (focus)
        m_StartTime = UtcSecsNow();
    else
        UpdateSessionTime();
}

int StatisticsService::UtcSecsNow() const {
    return RoundToInt(m_TimeService->Time());
}

void StatisticsService::UpdateSessionTime() {
    if (!m_Initialized)
        return;
    const int now = UtcSecsNow();
    // From 100 to 130 this gives 30 and moves the start to 130, so no second is counted twice.
    const int elapsed = now - std::exchange(m_StartTime, now);
    // If the clock was set back, nothing is added, but counting goes on from the new time.
    if (elapsed <= 0)
        return;

    m_StatisticData->SessionTotalTime = SaturatingAdd(m_StatisticData->SessionTotalTime, elapsed);
    m_StatisticData->MarkAsDirty();
    m_AnalyticsBackend->SetUserProperties("SessionCount", m_StatisticData->SessionCount);
    m_AnalyticsBackend->SetUserProperties("SessionTime", m_StatisticData->SessionTotalTime);
}

} // namespace Orvalis::Game::Analytics
