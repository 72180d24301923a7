#include "engine/audio/audio.h"

#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/voice_mixer.h"
#include "engine/core/frame_loop.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/serialization/type_registry.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

/// About 12 ms.
constexpr Uint16 kDeviceBufferFrames = 512;

void FillDeviceBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<VoiceMixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

/// Discards standard error while it lives. The system's sound libraries print a page there when they find no card.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        dup2(m_Original, STDERR_FILENO);
        close(m_Original);
    }

private:
    int m_Original = dup(STDERR_FILENO);
};

/// Drives the mixer: from the device's thread if there is a device, else from the frame loop.
class AudioOutput {
public:
    ~AudioOutput() {
        if (m_Device != 0) {
            SDL_CloseAudioDevice(m_Device);
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    void OpenDevice() {
        if (m_Device == 0 && !TryOpenDevice())
            LogWarning("No audio device, so the game is silent: {}", SDL_GetError());
    }

    void Step() {
        m_Mixer.SetSuspended(Application::IsPaused());
        if (m_Device != 0)
            return;

        m_FramesDue += static_cast<double>(Time::UnscaledDelta()) * Audio::kSampleRate;
        const std::int64_t frames = std::llround(m_FramesDue);
        m_FramesDue -= static_cast<double>(frames);
        if (!Listener) {
            m_Mixer.Skip(frames);
            return;
        }
        std::vector<float> samples(frames * VoiceMixer::kChannels);
        m_Mixer.Mix(samples);
        Listener(samples);
    }

    std::function<void(std::span<const float>)> Listener;

private:
    bool TryOpenDevice() {
        const QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        SDL_AudioSpec format{};
        format.freq = Audio::kSampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = VoiceMixer::kChannels;
        format.samples = kDeviceBufferFrames;
        format.callback = &FillDeviceBuffer;
        format.userdata = &m_Mixer;
        m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (m_Device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(m_Device, 0);
        return true;
    }

    // Made before this object, and therefore destroyed after the device is closed.
    VoiceMixer& m_Mixer = Global<VoiceMixer>();
    SDL_AudioDeviceID m_Device = 0;
    double m_FramesDue = 0;
};

} // namespace

void InstallAudio() {
    RegisterTypes<AudioMixer, AudioMixerGroup, AudioSource>();
    Assets::AddImporter(".ogg", [](const std::string& file) { return std::make_shared<AudioClip>(file); });
    FrameLoop::Add(FramePhase::Effects, [] { Global<AudioOutput>().Step(); });
}

void Audio::OpenDevice() {
    Global<AudioOutput>().OpenDevice();
}

double Audio::DspTime() {
    return static_cast<double>(Global<VoiceMixer>().Clock()) / kSampleRate;
}

void Audio::SetListener(std::function<void(std::span<const float>)> listener) {
    Global<AudioOutput>().Listener = std::move(listener);
}

} // namespace Engine
