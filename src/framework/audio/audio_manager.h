#pragma once

#include "engine/math/math.h"
#include "framework/audio/audio_action_settings_id.h"
#include "framework/core/dependencies/lifecycle.h"

#include <memory>
#include <vector>

namespace Music {

class AudioSourceCache;

/// The application service that turns action IDs into playing sounds, on pooled audio sources.
/// Nothing can play before its start has ended.
class AudioManager final : public Engine::Object,
                           public Framework::Core::IInitializable<>,
                           public Framework::Core::IUpdateable,
                           public Framework::Core::IStarteableAsync,
                           public IAudioSourceProvider {
public:
    AudioManager();

    /// The manager made last; false if there is none.
    static Engine::Ref<AudioManager> Instance();

    void Initialize(Engine::Ref<Framework::Core::IContext>) override {}
    void DeInitialize() override {}
    Engine::Task<> OnStartAsync() override;
    void OnUpdate() override;

    const Engine::Ref<AudioController>& GetMainController() const { return m_MainController; }
    /// Of the requests between two updates, the first with the highest priority above 0 moves the main controller.
    void SetMainAudioControllerPosition(int priority, const Engine::Vector3& position);

    /// Each gives null for an ID that names no action. A request that the action's settings refuse gives an action that
    /// never plays. With no controller the main one is used, and with no provider the pool.
    std::shared_ptr<IAudioAction> PlayAction(AudioActionSettingsId actionId,
                                             const Engine::Ref<IAudioSourceProvider>& provider);
    std::shared_ptr<IAudioAction> PlayAction(const Engine::Ref<AudioController>& audioController,
                                             AudioActionSettingsId actionId,
                                             const Engine::Ref<IAudioSourceProvider>& provider);
    std::shared_ptr<IAudioAction> PlayPlaylist(const Engine::Ref<AudioController>& audioController,
                                               AudioActionSettingsId actionId,
                                               const std::shared_ptr<IAudioAction>& playlist,
                                               const Engine::Ref<IAudioSourceProvider>& provider);

private:
    Engine::Ref<Engine::AudioSource> Get() override;
    void Return(const Engine::Ref<Engine::AudioSource>& source) override;

    void CreateMainAudioController();
    std::shared_ptr<IAudioAction> GetAudioAction(AudioActionSettingsId actionId) const;
    Engine::Task<> PlayActionInternal(Engine::Ref<AudioController> audioController, AudioActionSettingsId actionId,
                                      std::shared_ptr<IAudioAction> audioAction,
                                      Engine::Ref<IAudioSourceProvider> provider);

    std::shared_ptr<AudioSourceCache> m_AudioSourceCache;
    Engine::Ref<AudioSystemSettings> m_Settings;
    Engine::Ref<AudioController> m_MainController;
    int m_PositionPriority = 0;
    Engine::Vector3 m_Position{0};
    /// The running actions, each once, in the order in which they started.
    std::vector<std::shared_ptr<IAudioAction>> m_Actions;
};

} // namespace Music
