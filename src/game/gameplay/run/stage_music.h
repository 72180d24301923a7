#pragma once

#include "game/gameplay/run/gameplay_state.h"
#include "game/gameplay/run/gameplay_state_listener.h"

namespace Music {
class PlaylistPlayer;
}

namespace Gameplay {

/// Changes between the menu's music and the run's. It follows the run rather than the screens, so that neither a dialog
/// nor a continued run makes a piece start over.
class StageMusic final : public GameplayStateListener {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    void OnGameplayStateChanged(GameplayState state) override;
    void ChangeTo(const Engine::Ref<Music::PlaylistPlayer>& music);

    Engine::Ref<Music::PlaylistPlayer> m_MenuMusic;
    Engine::Ref<Music::PlaylistPlayer> m_RunMusic;
    Engine::Ref<Music::PlaylistPlayer> m_Current;
};

} // namespace Gameplay
