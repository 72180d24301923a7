/*
 * Feeds one VoiceMixer's sound either to an SDL device or to a listener. With a device open, SDL
 * calls FillDeviceBuffer when it needs samples, and the frame loop only passes on the pause state.
 * Without one, AdvanceFrame turns the frame's time into sample frames and mixes or skips that
 * many, so the mixer's clock runs on either way.
 */
#include "engine/audio/audio.h"

#include "engine/application.h"
#include "engine/audio/voice_mixer.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/quiet_probe.h"

#include <SDL.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

/// About 12 ms.
constexpr Uint16 kDeviceBufferFrames = 512;

// SDL gives the size in bytes: 4,096 bytes are 1,024 float samples. No exception may pass into
// SDL's C code.
void FillDeviceBuffer(void* mixer, Uint8* buffer, int bytes) noexcept {
    static_cast<VoiceMixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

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

    void AdvanceFrame() {
        m_Mixer.SetSuspended(Application::IsPaused());
        if (m_Device != 0)
            return;

        // The rounding error is carried to the next call, so no time is lost. At 144 calls a
        // second about 306.25 frames are due each time, and four calls give 1,225 in all, not 4
        // times 306.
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
        const QuietProbe quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        SDL_AudioSpec format{};
        format.freq = Audio::kSampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = VoiceMixer::kChannels;
        format.samples = kDeviceBufferFrames;
        format.callback = &FillDeviceBuffer;
        format.userdata = &m_Mixer;
        // With no changes allowed, SDL converts for the hardware, and the callback can rely on the
        // format asked for.
        m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (m_Device == 0) {
            // Undoes the successful init above, as the destructor does so only for an open device.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // SDL opens a device paused; the callback runs from here on.
        SDL_PauseAudioDevice(m_Device, 0);
        return true;
    }

    // Made before this object, and therefore destroyed after the device is closed.
    VoiceMixer& m_Mixer = Global<VoiceMixer>();
    SDL_AudioDeviceID m_Device = 0;
    double m_FramesDue = 0;
};

} // namespace

void Audio::OpenDevice() {
    Global<AudioOutput>().OpenDevice();
}

double Audio::DspTime() {
    return static_cast<double>(Global<VoiceMixer>().Clock()) / kSampleRate;
}

void Audio::SetListener(std::function<void(std::span<const float>)> listener) {
    Global<AudioOutput>().Listener = std::move(listener);
}

void Audio::AdvanceFrame() {
    Global<AudioOutput>().AdvanceFrame();
}

} // namespace Engine
