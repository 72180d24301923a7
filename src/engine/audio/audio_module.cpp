/*
 * Makes the audio types known to the serializer, has ".ogg" files loaded as clips, and runs the
 * sound output in the effects phase of each frame.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame_loop.h"
#include "engine/modules.h"
#include "engine/serialization/type_registry.h"

namespace Engine {

void InstallAudio() {
    RegisterTypes<AudioMixer, AudioMixerGroup, AudioSource>();
    Assets::AddImporter(".ogg", [](const std::string& file) { return std::make_shared<AudioClip>(file); });
    FrameLoop::Add(FramePhase::Effects, &Audio::AdvanceFrame);
}

} // namespace Engine
