/*
 * Answers whether a popup may come up, from the internet's state, the player's counters or the
 * time since launch. `SetContexts` must run before `IsTrue` where a condition reads a service or
 * the player. The counter conditions share one comparison and differ only in the value that
 * `Counter` returns.
 */
#include "game/shell/commands/popup_conditions.h"

#include "engine/core/time.h"
#include "engine/math/math.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/modules/session_data.h"
#include "game/data/user/user.h"
#include "game/shell/services/server_time_service.h"

using namespace Engine;
using namespace Framework::Conditions;
using namespace Quenwick::User;
using Framework::Core::ILocator;

namespace Orvalis::Game::Conditions {

void ConditionIsInternetReady::SetContexts(const Ref<ILocator>& locator) {
    m_ServerTimeService = locator->Get<Service::ServerTimeService>();
}

bool ConditionIsInternetReady::IsTrue() const {
    return m_ServerTimeService->IsInternetReady() == m_IsReady;
}

void UserCounterCondition::SetContexts(const Ref<ILocator>& locator) {
    m_User = locator->Get<User>();
}

bool UserCounterCondition::IsTrue() const {
    // The counter is read anew at each check, so changes made during the session count at once.
    return Compare(Counter(*m_User->Data()), m_Compare, m_Number);
}

int ConditionRateUsRated::Counter(const UserData& data) const {
    return data.CommonData->RateUsDialogRated;
}

int ConditionRateUsShowed::Counter(const UserData& data) const {
    return data.CommonData->RateUsDialogShowCount;
}

int ConditionSessionNumber::Counter(const UserData& data) const {
    return data.CommonData->SessionCounter;
}

int ConditionSessionShowCount::Counter(const UserData& data) const {
    // Counts are kept by screen type, so this must be the type that was passed to `AddScreenShow`.
    return data.SessionData->GetScreenShowedCount(m_ScreenType);
}

bool ConditionSessionTime::IsTrue() const {
    const double seconds = Time::Realtime();
    // Only `EQUALS` rounds: 239.5 and 240.5 both become 240, as halves go to the even number.
    // `GREAT` keeps the fraction, so 240.3 already exceeds 240.
    return Compare(m_Compare == ConditionCompare::EQUALS ? RoundHalfEven(seconds) : seconds, m_Compare, m_TimeSeconds);
}

} // namespace Orvalis::Game::Conditions
