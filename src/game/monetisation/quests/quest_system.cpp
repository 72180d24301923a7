/*
 * Keeps one period's quests in step with the settings, the player's data and the badges.
 * `Initialize` gathers the services, and `OnStart`, which needs them, either renews the quests or
 * takes up the stored ones. Active quests then report back through `QuestProgressed` and
 * `QuestFinished`. The subclasses supply the settings and the day of the next renewal.
 */
#include "game/monetisation/quests/quest_system.h"

#include "engine/core/enum_names.h"
#include "game/data/settings/settings_manager.h"
#include "game/data/user/user.h"
#include "game/monetisation/notifications/mini_notification_service.h"
#include "game/shell/debug/debug_service.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using namespace Quenwick::Settings::Quests;
using Orvalis::Game::Notifications::MiniNotificationService;
using Quenwick::Settings::SettingsManager;

namespace Quenwick::Gameplay::Quests {
namespace {

constexpr int kRefreshHour = 4;
constexpr int kDaysPerWeek = 7;
constexpr std::int64_t kReward = 10;
constexpr const char* kDebugGroup = "Quests";

} // namespace

void QuestSystem::Initialize(Ref<IContext> context) {
    const Ref<ILocator> locator = context->Locator();
    m_User = locator->Get<User::User>();
    m_UserData = m_User->Data();
    // A virtual call, made here because the subclass's override could not be reached from the base
    // constructor.
    m_Settings = FindSettings();
    m_NotificationId = m_Settings->MiniNotificationId;
    m_MiniNotificationService = locator->Get<MiniNotificationService>();
    m_ITimeService = locator->Get<ITimeService>();
    m_DebugService = locator->Get<Orvalis::Game::Service::DebugService>();
    // The method is virtual, so the daily system's key runs `DailyQuestSystem::ResetQuests`, with
    // its extra save.
    m_DebugService->RegisterGenericKey(kDebugGroup, fmt::format("Reset {} Quests", EnumName(m_Period)),
                                       {this, &QuestSystem::ResetQuests});
}

void QuestSystem::DeInitialize() {
    DeActivateQuests();
}

void QuestSystem::OnStart() {
    const DateTime now = m_ITimeService->Now();
    // Counted from the calendar day, not the hour: a daily start on Tuesday, at 02:00 or at 20:00,
    // gives Wednesday 04:00.
    const DateTime next = NextRefreshDay(now.Date()).AddHours(kRefreshHour);
    // A start can only have stored a time up to `next`; one period more leaves room for a change of time zone.
    const DateTime latest = NextRefreshDay(next.Date()).AddHours(kRefreshHour);
    const DateTime stored = StoredQuests().GetTimeToRefresh(m_Period);
    if (stored > latest) {
        LogWarning(
            "The {} quests were to be renewed on {}, which only a wrong clock could have set; they are renewed now",
            EnumName(m_Period), stored.ToString());
    }
    if (stored > latest || StoredQuests().IsTimeToRefresh(m_Period, now)) {
        // Set before the reset, so that the save made there holds the new time along with the new
        // quests.
        StoredQuests().SetTimeToRefresh(m_Period, next);
        ResetQuests();
        return;
    }
    m_Quests = StoredQuests().GetQuests(m_Period);
    MatchBadges();
    CreateQuests();
    // Last, so that quests created just now are activated as well.
    ActivateQuests();
}

void QuestSystem::ResetQuests() {
    // Comes before the quests are dropped, so that their goals stop listening first.
    DeActivateQuests();
    m_Quests.clear();
    StoredQuests().RemoveAllQuests(m_Period);
    m_MiniNotificationService->RemoveMiniNotificationAll(m_NotificationId, /*saveUser=*/false);
    CreateQuests();
    ActivateQuests();
}

Task<std::int64_t> QuestSystem::ClaimReward(Ref<Quest> quest, bool isDoubleReward) {
    // A reset may have replaced the quest while its video played.
    if (!quest || !ClaimReward(*quest))
        co_return kRefused;

    StoredQuests().QuestChanged();
    m_MiniNotificationService->RemoveMiniNotification(m_NotificationId, quest->ID(), /*saveUser=*/true);
    m_User->SaveOrLog();
    // A doubled claim reports 20, a plain one 10.
    co_return isDoubleReward ? 2 * kReward : kReward;
}

void QuestSystem::QuestProgressed(Quest&) {
    // Requests no save, unlike a finish; the progress is stored with a later one.
    StoredQuests().QuestChanged();
}

void QuestSystem::QuestFinished(Quest& quest) {
    m_MiniNotificationService->AddMiniNotification(m_NotificationId, quest.ID(), /*saveUser=*/true);
    StoredQuests().QuestChanged();
    m_User->SaveOrLog();
}

void QuestSystem::CreateQuests() {
    if (!m_CanCreateNewQuests)
        return;
    // A quest left out now joins the list at a later start of the same period, once its goals are there.
    const bool wasEmpty = m_Quests.empty();
    bool created = false;
    for (const Guid& key : m_Settings->GetChildKeys()) {
        const QuestSettingsId settingsId(key);
        // The list is asked first, so a quest already in it is not checked again and logs no
        // error.
        if (StoredQuests().HasQuestOf(m_Period, key) || !CanBeFinished(*settingsId.GetSettings()))
            continue;
        const auto quest = std::make_shared<Quest>(settingsId, StoredQuests().GetNewID());
        StoredQuests().AddQuest(m_Period, quest);
        m_Quests.emplace_back(quest);
        created = true;
    }
    // An empty list is saved even if nothing was added, so that a renewal's cleared list and new
    // time are stored. Otherwise only an added quest calls for a save.
    if (wasEmpty || created)
        m_User->SaveOrLog();
}

bool QuestSystem::CanBeFinished(const QuestSettingsBase& settings) const {
    const std::vector<std::string> errors = settings.Goals->GetChildErrors(/*nested=*/true);
    // Having no errors is not enough: a quest is finished by the report of a goal, so one without
    // goals would never be done.
    if (errors.empty() && settings.Goals->GetChildCount() > 0)
        return true;
    LogError("The {} quests leave out \"{}\" for now, which could not be finished: {}", EnumName(m_Period),
             settings.GetName(), errors.empty() ? "it has no goal" : fmt::format("{}", fmt::join(errors, "; ")));
    return false;
}

void QuestSystem::MatchBadges() {
    // A badge stands for a quest that the player can claim: none for a quest left out, and one again for a finished
    // quest that returns.
    for (const int id : StoredQuests().GetLeftOutIds(m_Period))
        m_MiniNotificationService->RemoveMiniNotification(m_NotificationId, id, /*saveUser=*/false);
    for (const Ref<Quest>& quest : m_Quests) {
        // The check keeps a quest that still has its badge from getting a second one.
        if (quest->IsDone() && !m_MiniNotificationService->HasMiniNotification(m_NotificationId.GetId(), quest->ID()))
            m_MiniNotificationService->RestoreMiniNotification(m_NotificationId, quest->ID(), /*saveUser=*/false);
    }
}

User::DataModules::QuestUserData& QuestSystem::StoredQuests() const {
    return *m_UserData->QuestUserData;
}

void DailyQuestSystem::ResetQuests() {
    QuestSystem::ResetQuests();
    // Needed when new quests are not allowed: `CreateQuests` then returns before its save, and the
    // emptied list would stay unsaved.
    m_User->SaveOrLog();
}

Ref<PeriodQuestSettingsCollection> DailyQuestSystem::FindSettings() const {
    return SettingsManager::QuestSettings()->DailyQuests;
}

void WeeklyQuestSystem::DeInitialize() {
    QuestSystem::DeInitialize();
    if (m_DebugService)
        m_DebugService->RemoveGroup(kDebugGroup);
}

DateTime WeeklyQuestSystem::GetNextWeekday(DateTime start, DayOfWeek day) {
    // Sunday is 0 and Monday 1. From a Wednesday, 1 - 3 + 7 = 5 days lead to the next Monday; from
    // a Monday it is 7, from a Sunday 8. Adding the week keeps the result after `start`.
    return start.AddDays(static_cast<int>(day) - static_cast<int>(start.GetDayOfWeek()) + kDaysPerWeek);
}

Ref<PeriodQuestSettingsCollection> WeeklyQuestSystem::FindSettings() const {
    return SettingsManager::QuestSettings()->WeeklyQuests;
}

DateTime WeeklyQuestSystem::NextRefreshDay(DateTime today) const {
    return GetNextWeekday(today, DayOfWeek::Monday);
}

Ref<PeriodQuestSettingsCollection> MonthlyQuestSystem::FindSettings() const {
    return SettingsManager::QuestSettings()->MonthlyQuests;
}

DateTime MonthlyQuestSystem::NextRefreshDay(DateTime today) const {
    // Steps from the first of the month, so the length of the next month does not matter: 31
    // January gives 1 February, and any day in December gives 1 January.
    return DateTime(today.Year(), today.Month(), 1).AddMonths(1);
}

} // namespace Quenwick::Gameplay::Quests
