#include "game/data/user/user.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"

#include <vector>

using namespace Engine;
using namespace Framework::Core;
using namespace Quenwick::Settings;
using namespace Settings;

namespace Quenwick::User {
namespace {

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
