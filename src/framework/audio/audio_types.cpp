/*
 * Hands the audio settings classes and components to the engine's type registry; of the players,
 * the two final classes are listed, not their base.
 */
#include "framework/audio/audio_types.h"

#include "engine/serialization/type_registry.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_players.h"
#include "framework/audio/audio_system_settings.h"

namespace Music {

void RegisterAudioTypes() {
    Engine::RegisterTypes<AudioSystemSettings, AudioGroupSettings, AudioActionSettings, AudioClipSettings>();
    Engine::RegisterTypes<AudioController, MainAudioControllerParent, PlaylistPlayer, SoundPlayer>();
}

} // namespace Music
