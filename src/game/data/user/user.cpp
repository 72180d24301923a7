#include "game/data/user/user.h"

#include "engine/core/globals.h"
#include "engine/core/launch_failure.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "outside/notifications/notification_centre.h"

#include <fmt/format.h>

#include <exception>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using namespace Quenwick::Settings;
using namespace Settings;

namespace Quenwick::User {
namespace {

/// Between two tries of an owed save. A try costs a write of the whole file, and room is made in minutes, not frames.
constexpr double kSecondsBetweenTries = 5;

std::vector<PlayerCharacterSettingsID> FreeCharacters(const GeneralSettings& settings) {
    std::vector<PlayerCharacterSettingsID> characters;
    for (const CharacterSkinSetting& skin : settings.CharacterSkins) {
        if (skin.Price <= 0)
            characters.push_back(skin.CharacterID);
    }
    return characters;
}

} // namespace

Ref<User> User::CreateUser() {
    const Ref<GameObject> object = GameObject::Create("User");
    Scenes::KeepAcrossScenes(object);
    return object->AddComponent<User>();
}

void User::Initialize(Ref<IContext> context) {
    m_UserDataStorage = context->Locator()->Get<IUserDataStorage>();
}

Task<> User::InitAsync() {
    co_await m_UserDataStorage->Load(m_Data);
}

void User::Save(bool force) {
    m_UserDataStorage->Save(*m_Data, force);
}

void User::OnUpdate() {
    // Looked at only now and then, so that a frame with nothing owed costs nothing.
    if (Time::Realtime() < m_NextTry)
        return;
    m_NextTry = Time::Realtime() + kSecondsBetweenTries;
    WriteOwed();
}

// A player who went away may have made room meanwhile.
void User::ApplicationPause(bool paused) {
    if (!paused)
        m_NextTry = 0;
}

void User::ApplicationFocus(bool focused) {
    if (focused)
        m_NextTry = 0;
}

std::vector<User::Debt> User::Debts() const {
    std::vector<Debt> debts;
    if (const Ref<IUserDataStorage> storage = m_UserDataStorage) {
        debts.push_back({.Saved = "The player's data is saved",
                         .Unsaved = "The player's data is still not saved",
                         .Lost = "The player's data was not saved before the game ended, and the progress since the "
                                 "last save is lost",
                         .Tries = "tries to save the player's data",
                         .IsOwed = [storage] { return storage->IsWriteOwed(); },
                         .Write = [storage] { storage->WriteOwed(); }});
    }
    // The offerwall's stand-in keeps its balance in the preferences, and the credits taken from it are in the save:
    // the two are tried together, so that no credit is lost or counted twice once there is room.
    debts.push_back(
        {.Saved = "The preferences are saved",
         .Unsaved = "The preferences are still not saved",
         .Lost = "The preferences were not saved before the game ended, and their changes since the last save are lost",
         .Tries = "tries to save the preferences",
         .IsOwed = &Preferences::IsWriteOwed,
         .Write = &Preferences::WriteOwed});
    if (Outside::INotificationCentre* centre = FindInstalled<Outside::INotificationCentre>()) {
        debts.push_back(
            {.Saved = "The reminders are saved",
             .Unsaved = "The reminders are still not saved",
             .Lost = "The reminders were not saved before the game ended, and those scheduled since the last save "
                     "will not come",
             .Tries = "tries to save the reminders",
             .IsOwed = [centre] { return centre->IsWriteOwed(); },
             .Write = [centre] { centre->WriteOwed(); }});
    }
    return debts;
}

void User::OnApplicationQuit() {
    for (const Debt& debt : Debts()) {
        if (!debt.IsOwed())
            continue;
        try {
            debt.Write();
            LogInfo(debt.Saved);
        } catch (const std::exception& error) {
            // The program's status says so, too.
            EndLaunch(fmt::format("{}: {}", debt.Lost, error.what()));
        }
    }
}

void User::WriteOwed() {
    for (const Debt& debt : Debts()) {
        if (!debt.IsOwed())
            continue;
        try {
            debt.Write();
        } catch (const std::exception& error) {
            m_Refusals.Warn(debt.Tries, "{}: {}", debt.Unsaved, error.what());
            continue;
        }
        m_Refusals.Flush();
        LogInfo(debt.Saved);
    }
}

void User::SaveOrLog(bool force) {
    RunLogged("The player's data was not saved", [&] { Save(force); });
}

void User::ClearAllData() {
    m_UserDataStorage->Clear();
    Preferences::DeleteAll();
}

void User::CheckInitSetup() {
    const auto common = m_Data->CommonData;
    // A current character whose settings are missing stays current: the player owns it, and a launch that can play
    // it again does. Until then the starting character plays.
    if (common->CurrentCharacterID().GetID().IsEmpty()) {
        const auto settings = SettingsManager::GeneralSettings();
        common->SetCurrentCharacter(settings->StartingCharacterID);
        common->AddUnlockedCharacters(FreeCharacters(*settings));
    }
    SaveOrLog();
}

void User::DownscaleTempUpdateTiers() {
    const auto common = m_Data->CommonData;
    bool changed = false;
    for (const auto& track : {common->MaxMultiplierTier(), common->KickForceTier(), common->RunSpeedTier()})
        changed |= track->DownScaleTempTier();
    if (changed)
        SaveOrLog();
}

} // namespace Quenwick::User
