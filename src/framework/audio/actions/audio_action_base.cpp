#include "framework/audio/actions/audio_action_base.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "framework/core/loading/asset_load_extensions.h"

using namespace Engine;
using Quenwick::Game::Utils::AssetLoadExtensions::LoadObject;

namespace Music {

void AudioActionBase::Init() {
    m_Stop = false;
    m_Paused = false;
}

Task<Ref<AudioClip>> AudioActionBase::LoadClip(Ref<AudioClipSettings> clipSettings) {
    if (clipSettings->AudioClipSource.Key().empty())
        co_return nullptr; // its file is missing or cannot be read, which was told once
    const Ref<AudioClip> clip = co_await LoadObject<AudioClip>(clipSettings->AudioClipSource);
    if (clip && !m_Stop)
        co_return clip;
    clipSettings->AudioClipSource.UnloadAsset();
    // A file that cannot be read stays so for the whole run: the sound is left out from now on, rather than read and
    // reported again at every play.
    if (!clip)
        clipSettings->AudioClipSource = Utils::AssetReferenceAuto(AssetNeed::Optional);
    co_return nullptr;
}

void AudioActionBase::ReturnSource(Ref<AudioSource>& source) const {
    if (!source)
        return;
    source->SetClip(nullptr);
    source->SetOutputGroup(nullptr);
    m_AudioSourceProvider->Return(source);
    source = nullptr;
}

} // namespace Music
