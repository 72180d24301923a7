#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace Engine {
class AudioSource;
}

namespace Music {

class AudioController;

class IAudioSourceProvider {
public:
    virtual ~IAudioSourceProvider() = default;

    virtual Engine::Ref<Engine::AudioSource> Get() = 0;
    virtual void Return(const Engine::Ref<Engine::AudioSource>& source) = 0;
};

/// A sound or a playlist that was asked to play.
///
/// The audio manager shares it with whoever asked, so that one that has ended, or was refused, can still be queried and
/// stopped.
class IAudioAction {
public:
    virtual ~IAudioAction() = default;

    /// The ID of its row in the audio settings.
    virtual int ActionSettingsId() const = 0;
    /// Forgets an earlier stop or pause.
    virtual void Init() = 0;
    /// Ends when the sound has started, or when the play has given up.
    virtual Engine::Task<> Play(Engine::Ref<AudioController> playOnController,
                                Engine::Ref<IAudioSourceProvider> audioSourceProvider) = 0;
    virtual void Stop() = 0;
    /// `time` is the length of the frame.
    virtual void Update(float time) = 0;
    /// True also while it loads or is paused.
    virtual bool IsPlaying() const = 0;
    /// Ends it for good and gives its sources back.
    virtual void FinishAndReturn() = 0;
    virtual void Pause(bool pause) = 0;
    /// Whether it is paused, rather than stopped, when it is replaced or its player is disabled.
    virtual bool PauseOnly() const = 0;
    virtual bool Paused() const = 0;
};

} // namespace Music
