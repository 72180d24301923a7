#pragma once

#include "engine/audio/audio_source.h"
#include "framework/core/pooling/object_cache.h"

#include <string>

namespace Music {

/// The idle copies of the audio settings' source template. They stay active, and survive scene loads.
class AudioSourceCache : public ObjectCache<int, Engine::AudioSource> {
public:
    /// The one key that all sources are pooled under.
    static constexpr int kKey = 0;

    virtual Engine::Task<> InitializeCache(std::string cacheName);

protected:
    void OnNewInstance(const int&, const Engine::Ref<Engine::AudioSource>&) override {}
};

} // namespace Music
