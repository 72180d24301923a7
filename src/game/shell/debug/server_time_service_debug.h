#pragma once

#include "engine/core/log.h"
#include "framework/core/time/serializable_time.h"
#include "game/shell/debug/debug_service.h"

#include <cstdint>
#include <string_view>

namespace Orvalis::Game::Service {

class ServerTimeService;
class TimerDebugWidget;

/// The time warp, with which a tester sees tomorrow. It shifts the game's clock and shows it in an overlay.
///
/// The shift is stored. Once enabled, it applies at every start of a scene with a debug service, tester mode or not.
class DebugService::ServerTimeServiceDebug final : public Engine::Object {
public:
    /// The record's ID in the `LocalStorage`.
    static constexpr const char* DEBUG_TIME_WARP_DATA_KEY = "DEBUG_TIME_WARP_DEBUG_TIME_WARP_DATA_KEY";

    struct TimeWarp {
        bool Enabled = false;
        Framework::Core::Serialization::SerializableTimeSpan TimeShift;

        void Fields(Engine::FieldList& fields);
    };

    ServerTimeServiceDebug(const Engine::Ref<Framework::Core::IContext>& context,
                           Engine::Ref<DebugService> debugService);

    /// Loads the record and applies it. One that cannot be read is moved aside and logged, and a new one begins; where
    /// it cannot be moved, it is left as it is and the new one is not stored.
    void InitTimeWarp();
    void RegisterDebugKeys();
    /// Lets the shift grow, once in each second of game time.
    void OnUpdate();

private:
    void EnableTimeWarp();
    /// Stops the growth and unshifts the clock. The stored shift stays, and returns with the next action or start.
    void ResetTimeWarp();
    /// Changes the growth, which stops at zero.
    void MoveTimeWarp(int seconds);
    void MoveTimeWarpShift(int seconds);

    void AddTimeWarpSpan(std::int64_t seconds);
    void CreateTimeDebugView();
    void SetRecordAside(std::string_view problem);
    /// A record that cannot be written is warned of, and the shift holds until the next write.
    void SaveRecord() const;

    const Engine::Ref<DebugService> m_DebugService;
    const Engine::Ref<ServerTimeService> m_ServerTimeService;
    TimeWarp m_TimeWarp;
    Engine::Ref<TimerDebugWidget> m_TimeDebug;
    std::int64_t m_TimeWarpSeconds = 0; ///< Added to the shift for each second of game time.
    bool m_IsTimeBoost = false;
    float m_NextTimeBoostUpdate = 0;
    bool m_MayWrite = true;                     ///< False while an unreadable record lies in the way.
    mutable Engine::LimitedWarnings m_Warnings; ///< A full disk fails the write of every second of growth.
};

} // namespace Orvalis::Game::Service
