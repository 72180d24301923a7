#pragma once

#include "signal.h"

#include <string>
#include <vector>

namespace Synth {

/// A finished recording, mono or stereo.
struct Sound {
    std::string Name; ///< Its path below the sounds folder, without the extension.
    std::vector<Signal> Channels;
};

/// Every sound effect, all about equally loud: the audio settings decide the balance between them.
std::vector<Sound> MakeEffects();

/// The songs, each a seamless loop.
std::vector<Sound> MakeMusic();

/// The bytes of an Ogg Vorbis file.
std::string Encode(const Sound& sound);

} // namespace Synth
