/*
 * Turns requests for action IDs into running actions and drives them once per update. A request
 * resolves its ID to a new or a paused action and returns it, while a task that nobody awaits
 * checks the settings, starts the action and lists it in m_Actions. OnUpdate advances each listed
 * action until it stops playing, then drops it. OnStartAsync has to finish first, as it fills the
 * source pool and makes the main controller.
 */
#include "framework/audio/audio_manager.h"

#include "engine/core/globals.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/audio/actions/audio_action.h"
#include "framework/audio/actions/playlist_audio_action.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_source_cache.h"
#include "framework/audio/audio_system_settings.h"

#include <algorithm>
#include <iterator>

using namespace Engine;

namespace Music {

AudioManager::AudioManager() : m_AudioSourceCache(std::make_shared<AudioSourceCache>()) {
    Global<Ref<AudioManager>>() = this;
}

Ref<AudioManager> AudioManager::Instance() {
    return Global<Ref<AudioManager>>();
}

Task<> AudioManager::OnStartAsync() {
    m_Settings = AudioActionSettingsId::GetCollection();
    co_await m_AudioSourceCache->InitializeCache("AudioSourceCache");
    CreateMainAudioController();
}

void AudioManager::CreateMainAudioController() {
    const Ref<GameObject> holder = GameObject::Create("~AudioControllerMain");
    m_MainController = holder->AddComponent<AudioController>();
    Scenes::KeepAcrossScenes(holder);
    // Without a bid, the first OnUpdate thus leaves the controller where it was created.
    m_Position = holder->GetTransform()->Position();
}

void AudioManager::OnUpdate() {
    m_MainController->GetTransform()->SetPosition(m_Position);
    // Bidding starts anew after each update, but m_Position stays, so without a bid the controller
    // keeps its last place.
    m_PositionPriority = 0;

    // Backwards, because erasing index 1 of 3 moves the last action, already visited, to index 1;
    // a forward loop would skip it.
    for (auto index = std::ssize(m_Actions) - 1; index >= 0; --index) {
        // A copy, not a reference: after the erase it may be the last owner, and FinishAndReturn
        // still has to run.
        const std::shared_ptr<IAudioAction> action = m_Actions[index];
        if (action->IsPlaying()) {
            action->Update(Time::Delta());
        } else {
            m_Actions.erase(m_Actions.begin() + index);
            action->FinishAndReturn();
        }
    }
}

void AudioManager::SetMainAudioControllerPosition(int priority, const Vector3& position) {
    // Of bids 2, 5 and 5 between two updates the second wins: 2 beats 0, 5 beats 2, and the last 5
    // is not above 5.
    if (!m_MainController || priority <= m_PositionPriority)
        return;
    m_PositionPriority = priority;
    m_Position = position;
}

std::shared_ptr<IAudioAction> AudioManager::PlayAction(AudioActionSettingsId actionId,
                                                       const Ref<IAudioSourceProvider>& provider) {
    const auto action = GetAudioAction(actionId);
    if (action) {
        action->Init();
        PlayActionInternal(nullptr, actionId, action, provider).Forget();
    }
    return action;
}

std::shared_ptr<IAudioAction> AudioManager::PlayAction(const Ref<AudioController>& audioController,
                                                       AudioActionSettingsId actionId,
                                                       const Ref<IAudioSourceProvider>& provider) {
    const auto action = GetAudioAction(actionId);
    if (action)
        PlayActionInternal(audioController, actionId, action, provider).Forget();
    return action;
}

std::shared_ptr<IAudioAction> AudioManager::PlayPlaylist(const Ref<AudioController>& audioController,
                                                         AudioActionSettingsId actionId,
                                                         const std::shared_ptr<IAudioAction>& /*playlist*/,
                                                         const Ref<IAudioSourceProvider>& provider) {
    return PlayAction(audioController, actionId, provider);
}

std::shared_ptr<IAudioAction> AudioManager::GetAudioAction(AudioActionSettingsId actionId) const {
    // A negative ID skips the lookup, which would log an error for it.
    const Ref<AudioActionSettings> settings = actionId.GetId() < 0 ? nullptr : actionId.GetSettings();
    if (!settings)
        return nullptr;
    if (!settings->IsPlaylist)
        return std::make_shared<AudioAction>(settings);

    // A paused playlist with this ID is handed back instead of a second one, and
    // PlayActionInternal calls Play on it again.
    if (settings->PauseOnly) {
        for (const auto& action : m_Actions) {
            if (action->ActionSettingsId() == settings->ID() && action->Paused())
                return action;
        }
    }
    return std::make_shared<PlaylistAudioAction>(settings);
}

// Takes its arguments by value because the coroutine can outlive those of the caller.
Task<> AudioManager::PlayActionInternal(Ref<AudioController> audioController, AudioActionSettingsId actionId,
                                        std::shared_ptr<IAudioAction> audioAction, Ref<IAudioSourceProvider> provider) {
    const Ref<AudioActionSettings> settings = actionId.GetSettings();
    if (!settings->Enabled || !settings->CanBePlayed())
        co_return;

    co_await audioAction->Play(audioController ? audioController : m_MainController, provider ? provider : this);
    // Listed only after Play has ended, since OnUpdate drops an action that is not playing. The
    // search keeps a reused playlist that is still listed from being updated twice per frame.
    if (std::ranges::find(m_Actions, audioAction) == m_Actions.end())
        m_Actions.push_back(audioAction);
}

Ref<AudioSource> AudioManager::Get() {
    return m_AudioSourceCache->Get(AudioSourceCache::kKey);
}

void AudioManager::Return(const Ref<AudioSource>& source) {
    m_AudioSourceCache->Return(AudioSourceCache::kKey, source, true);
}

} // namespace Music
