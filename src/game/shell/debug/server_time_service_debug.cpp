/*
 * Lets a tester shift the server time service's clock, in single jumps or by steady growth, and
 * keeps the shift in local storage. The debug keys change m_TimeWarp, and from there the shift
 * goes to the time service and into the record. InitTimeWarp loads that record and enables the
 * warp again if it was enabled when saved. OnUpdate has to be called regularly for the growth to
 * advance. The growth rate is not part of the record, so it starts at zero each time.
 */
#include "game/shell/debug/server_time_service_debug.h"

#include "engine/core/log.h"
#include "engine/runtime/file.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/serialization/codecs.h"
#include "framework/screens/core/i_screen_holder.h"
#include "game/data/user/local_storage.h"
#include "game/shell/debug/timer_debug_widget.h"
#include "game/shell/services/server_time_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Quenwick::User;

namespace Orvalis::Game::Service {
namespace {

constexpr const char* kGroup = "Time";
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

} // namespace

void DebugService::ServerTimeServiceDebug::TimeWarp::Fields(FieldList& fields) {
    fields.Add("Enabled", Enabled);
    fields.Add("TimeShift", TimeShift);
}

DebugService::ServerTimeServiceDebug::ServerTimeServiceDebug(const Ref<IContext>& context,
                                                             Ref<DebugService> debugService)
    : m_DebugService(std::move(debugService)), m_ServerTimeService(context->Locator()->Get<ServerTimeService>()) {}

void DebugService::ServerTimeServiceDebug::InitTimeWarp() {
    try {
        // A missing record gives a default one, disabled and without a shift. If the load throws,
        // the assignment never happens and m_TimeWarp keeps those same defaults, so the check
        // below does not enable anything.
        m_TimeWarp = LocalStorage::Load<TimeWarp>(DEBUG_TIME_WARP_DATA_KEY).value_or(TimeWarp());
    } catch (const std::exception& error) {
        SetRecordAside(error.what());
    }
    if (m_TimeWarp.Enabled)
        EnableTimeWarp();
}

// The number at the end of a registration is handed to the delegate on each click, so one method
// serves several keys. Shifts are in seconds: the day key passes 86400.
void DebugService::ServerTimeServiceDebug::RegisterDebugKeys() {
    const Delegate<int> changeGrowth{this, &ServerTimeServiceDebug::MoveTimeWarp};
    const Delegate<int> shift{this, &ServerTimeServiceDebug::MoveTimeWarpShift};
    m_DebugService->RegisterGenericKey(kGroup, "Enable Timer Warp", {this, &ServerTimeServiceDebug::EnableTimeWarp});
    m_DebugService->RegisterGenericKey(kGroup, "Reset Timer Warp", {this, &ServerTimeServiceDebug::ResetTimeWarp});
    m_DebugService->RegisterGenericKey(kGroup, "Timer Speed +1s/s", changeGrowth, 1);
    m_DebugService->RegisterGenericKey(kGroup, "Timer Speed -1s/s", changeGrowth, -1);
    m_DebugService->RegisterGenericKey(kGroup, "Timer Shift +1day", shift, kDay);
    m_DebugService->RegisterGenericKey(kGroup, "Timer Shift +1hour", shift, kHour);
    m_DebugService->RegisterGenericKey(kGroup, "Timer Shift +1min", shift, kMinute);
}

void DebugService::ServerTimeServiceDebug::OnUpdate() {
    const float now = m_ServerTimeService->Time();
    if (m_IsTimeBoost && m_NextTimeBoostUpdate < now) {
        // The next step is counted from now and not from the step that was due, so a stall is not
        // made up for: after five seconds without an update, the shift grows by one step, not
        // five.
        m_NextTimeBoostUpdate = now + 1;
        AddTimeWarpSpan(m_TimeWarpSeconds);
    }
}

// Runs for the keys and also at start for a stored warp. The overlay is made on first use and then
// reused. Enabled is set before the save, so that the next start finds it in the record.
void DebugService::ServerTimeServiceDebug::EnableTimeWarp() {
    if (!m_TimeDebug)
        CreateTimeDebugView();
    m_TimeWarp.Enabled = true;
    SaveRecord();
    m_TimeDebug->GetGameObject()->SetActive(true);
    m_ServerTimeService->SetTimeWarp(m_TimeWarp.TimeShift);
    m_DebugService->LogOnScreen("Time Warp is Enabled");
}

void DebugService::ServerTimeServiceDebug::ResetTimeWarp() {
    // Only the growth and the service's shift are cleared, while m_TimeWarp is left alone. With a
    // stored shift of 3600 s, a reset followed by the one-minute key gives 3660 s.
    m_TimeWarpSeconds = 0;
    m_IsTimeBoost = false;
    m_ServerTimeService->SetTimeWarp({});
    m_DebugService->LogOnScreen("Time Warp add time reset to 0");
    SaveRecord();
}

void DebugService::ServerTimeServiceDebug::MoveTimeWarp(int seconds) {
    // A rate of 1 lowered by 1 becomes 0 and ends the boost; lowering it again leaves it at 0. The
    // clock therefore never grows backwards.
    m_TimeWarpSeconds = std::max<std::int64_t>(0, m_TimeWarpSeconds + seconds);
    m_IsTimeBoost = m_TimeWarpSeconds > 0;
    EnableTimeWarp();
    m_DebugService->LogOnScreen(fmt::format("Time per second is {}s", m_TimeWarpSeconds));
}

void DebugService::ServerTimeServiceDebug::MoveTimeWarpShift(int seconds) {
    // The shift is added first, so that EnableTimeWarp applies and stores the new total together
    // with the Enabled flag.
    AddTimeWarpSpan(seconds);
    EnableTimeWarp();
    m_DebugService->LogOnScreen(fmt::format("Time shift is {}s", m_TimeWarp.TimeShift.ToString()));
}

// Keeps the record, the running clock and the stored copy in step. It does not set Enabled, which
// is left to EnableTimeWarp.
void DebugService::ServerTimeServiceDebug::AddTimeWarpSpan(std::int64_t seconds) {
    const TimeSpan shift = m_TimeWarp.TimeShift.GetTimeSpan() + TimeSpan(seconds * TimeSpan::kTicksPerSecond);
    m_TimeWarp.TimeShift = Serialization::SerializableTimeSpan(shift);
    m_ServerTimeService->SetTimeWarp(shift);
    SaveRecord();
}

void DebugService::ServerTimeServiceDebug::CreateTimeDebugView() {
    // In the service's own scene: while that starts, the active scene is one that is about to be unloaded.
    const Ref<Transform> parent = m_DebugService->m_ScreenHolder.As<Component>()->GetTransform();
    m_TimeDebug = GameObject::Create("TimeDebugger", parent)->AddComponent<TimerDebugWidget>();
    m_TimeDebug->SetTimer(m_ServerTimeService);
}

void DebugService::ServerTimeServiceDebug::SetRecordAside(std::string_view problem) {
    const std::filesystem::path path = LocalStorage::GetFilePathFromId(DEBUG_TIME_WARP_DATA_KEY);
    try {
        // The move happens while the arguments are evaluated, before the message is logged. If it
        // throws, the unreadable file is still in place, and clearing m_MayWrite keeps SaveRecord
        // from overwriting it. The precision limits the problem text to 200 characters.
        LogError("The time-warp record cannot be read and was moved to {}, and a new one begins: {:.200}",
                 File::SetAside(path).string(), problem);
    } catch (const std::system_error& error) {
        m_MayWrite = false;
        LogError("The time-warp record cannot be read, and a new one begins that is not stored: {:.200}; {}", problem,
                 error.what());
    }
}

void DebugService::ServerTimeServiceDebug::SaveRecord() const {
    if (!m_MayWrite)
        return;
    try {
        LocalStorage::Save(DEBUG_TIME_WARP_DATA_KEY, m_TimeWarp);
    } catch (const std::system_error& error) {
        // The failure is not passed on, so the caller carries on with the shift in memory.
        m_Warnings.Warn("failed writes of the time-warp record", "The time-warp record cannot be written: {}",
                        error.what());
    }
}

} // namespace Orvalis::Game::Service
