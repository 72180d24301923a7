#pragma once

#include "engine/core/ref.h"
#include "framework/core/loading/asset_reference_auto.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioMixerGroup;
}

namespace Music {

/// A row of a settings table.
class ISettingsID {
public:
    virtual ~ISettingsID() = default;

    virtual int ID() const = 0;
};

class AudioGroupSettingsId {
public:
    void Fields(Engine::FieldList& fields);

    int GetId() const { return m_GroupId; }

private:
    int m_GroupId = -1;
};

/// Groups only organise the actions for whoever edits them.
class AudioGroupSettings final : public Engine::Object, public ISettingsID {
public:
    void Fields(Engine::FieldList& fields) override;

    int ID() const override { return m_ID; }
    const std::string& Name() const override { return m_Label; }

    AudioGroupSettingsId ParentGroupId;

private:
    int m_ID = 0;
    std::string m_Label;
};

class AudioClipSettings final : public Engine::Object {
public:
    void Fields(Engine::FieldList& fields) override;

    /// Empty when its file is missing: the game plays on without the sound.
    Utils::AssetReferenceAuto AudioClipSource{Engine::AssetNeed::Optional};
    float Volume = 1;
    /// The part that is played, in shares of the clip's length.
    float StartPos = 0;
    float EndPos = 1;
};

enum class AudioClipSelectionMode { RandomButNotLastPlayed, PureRandom, Sequential };

/// One sound or playlist of the game: its clips, and when and how loud they play.
class AudioActionSettings final : public Engine::Object, public ISettingsID {
public:
    void Fields(Engine::FieldList& fields) override;

    int ID() const override { return m_ID; }
    const std::string& Name() const override { return m_Label; }

    /// Chooses the next clip. False, with an error line, if there is none.
    Engine::Ref<AudioClipSettings> GetAudioClip();
    /// Puts one request through the play probability and the safe zone; one that passes opens a new safe zone.
    bool CanBePlayed();
    float VolumeOf(const AudioClipSettings& clip) const;

    AudioGroupSettingsId GroupId;
    bool Enabled = true;
    bool IsPlaylist = false;
    bool PauseOnly = false;
    float MasterVolume = 1;
    /// Not for playlists, which never end.
    bool Loop = false;
    Engine::Ref<Engine::AudioMixerGroup> MixerGroup;
    bool HasPlayProbability = false;
    float PlayProbability = 1;
    bool HasTimeSafezone = false;
    /// Game time after an accepted request during which further ones are refused.
    float TimeSafeZoneSeconds = 0;
    AudioClipSelectionMode RandomMode = AudioClipSelectionMode::RandomButNotLastPlayed;
    std::vector<std::shared_ptr<AudioClipSettings>> Clips;

private:
    static constexpr int kNoClip = -1;

    int ChooseClipIndex() const;

    int m_ID = 0;
    std::string m_Label;
    int m_LastClipPlayedIndex = kNoClip;
    double m_SafeZoneTime = 0;
};

} // namespace Music
