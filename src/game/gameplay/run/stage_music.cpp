/*
 * Switches between two playlists as the run's state changes; states other than Ready and Running
 * leave the current one alone.
 */
#include "game/gameplay/run/stage_music.h"

#include "engine/serialization/codecs.h"
#include "framework/audio/audio_players.h"

#include <utility>

using namespace Engine;

namespace Gameplay {

void StageMusic::Fields(FieldList& fields) {
    fields.Add("m_MenuMusic", m_MenuMusic);
    fields.Add("m_RunMusic", m_RunMusic);
}

void StageMusic::OnGameplayStateChanged(GameplayState state) {
    if (state == GameplayState::Ready)
        ChangeTo(m_MenuMusic);
    else if (state == GameplayState::Running)
        ChangeTo(m_RunMusic);
}

void StageMusic::ChangeTo(const Ref<Music::PlaylistPlayer>& music) {
    // The exchange stores the new playlist and returns the old one, so a repeated state doesn't
    // call Play again.
    if (std::exchange(m_Current, music) != music)
        music->Play();
}

} // namespace Gameplay
