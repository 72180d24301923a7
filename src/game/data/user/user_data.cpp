/*
 * Ties the key of each saved module to the loader that reads it, and hands the loaded modules out
 * as typed references. Both `Load` overloads let the registry read the text first and fetch the
 * references after it, so a load that throws leaves the references as they were.
 */
#include "game/data/user/user_data.h"

#include "game/data/modules/common_user_data.h"
#include "game/data/modules/currency_data.h"
#include "game/data/modules/mini_notifications_data.h"
#include "game/data/modules/quest_user_data.h"
#include "game/data/modules/session_data.h"
#include "game/data/modules/shop_user_data.h"
#include "game/data/modules/statistic_data.h"

using namespace Quenwick::User::DataModules;

namespace Quenwick::User {

void UserDataManager::OnInitialize() {
    // A key is also what stands before the `;` of a line in the save file. Under a renamed key,
    // the lines already saved would count as unknown and be left out.
    AddLoader("CommonData", std::make_unique<CommonUserDataLoader>());
    AddLoader("MiniNotif", std::make_unique<MiniNotificationsDataLoader>());
    AddLoader("Quests", std::make_unique<QuestUserDataLoader>());
    AddLoader("Currencies", std::make_unique<CurrencyDataLoader>());
    AddLoader("Shop", std::make_unique<ShopUserDataLoader>());
    AddLoader("Statistic", std::make_unique<StatisticDataLoader>());
    AddLoader("SessionData", std::make_unique<SessionDataLoader>());
}

void UserData::Load(std::string_view text) {
    m_DataModules->LoadData(text);
    Initialize();
}

void UserData::Load(const ModuleTexts& modules, const Engine::UnreadableField& unreadable) {
    m_DataModules->LoadData(modules, unreadable);
    Initialize();
}

void UserData::Initialize() {
    // The same registry seen through its interface, for code that looks modules up by type.
    DataModuleProvider = m_DataModules;
    CommonData = m_DataModules->Get<DataModules::CommonUserData>();
    QuestUserData = m_DataModules->Get<DataModules::QuestUserData>();
    MiniNotificationsData = m_DataModules->Get<DataModules::MiniNotificationsData>();
    CurrencyData = m_DataModules->Get<DataModules::CurrencyData>();
    ShopUserData = m_DataModules->Get<DataModules::ShopUserData>();
    SessionData = m_DataModules->Get<DataModules::SessionData>();
    StatisticData = m_DataModules->Get<DataModules::StatisticData>();
}

} // namespace Quenwick::User
