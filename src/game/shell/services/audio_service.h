#pragma once

#include "framework/core/dependencies/lifecycle.h"

namespace Music {
class AudioManager;
class AudioSystemSettings;
} // namespace Music

namespace Quenwick::User {
class User;
}

namespace Orvalis::Game::Services {

/// The two mute switches. They act on the audio mixer and are kept in the player's data.
class AudioService final : public Engine::Object,
                           public Framework::Core::IInitializable<>,
                           public Framework::Core::IStarteable {
public:
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}
    /// Applies the stored switches.
    void OnStart() override;

    /// As stored.
    bool MusicMuted() const;
    bool SFXMuted() const;

    /// Without `saveUser` only the mixer changes, until the game ends.
    void MuteMusic(bool mute, bool saveUser);
    void MuteSFX(bool mute, bool saveUser);

private:
    Engine::Ref<Quenwick::User::User> m_User;
    Engine::Ref<Music::AudioManager> m_AudioManager;
    Engine::Ref<Music::AudioSystemSettings> m_AudioSystemSettings;
};

} // namespace Orvalis::Game::Services
