#pragma once

#include "engine/core/ref.h"
#include "framework/audio/actions/i_audio_action.h"

#include <memory>

namespace Music {

class AudioActionSettings;
class AudioSystemSettings;

/// How settings and templates name a sound: `{"m_ActionId": 12}`, an ID from assets/Settings/Music.json.
class AudioActionSettingsId {
public:
    AudioActionSettingsId() = default;
    explicit AudioActionSettingsId(int actionId) : m_ActionId(actionId) {}

    void Fields(Engine::FieldList& fields);

    /// Negative for "no sound".
    int GetId() const { return m_ActionId; }
    static Engine::Ref<AudioSystemSettings> GetCollection();
    /// False, with an error line, for an ID that has no row.
    Engine::Ref<AudioActionSettings> GetSettings() const;

    /// Null if the ID names no action. The sound plays to its end whether or not the caller keeps the result.
    std::shared_ptr<IAudioAction> PlayOnMainController() const;

private:
    int m_ActionId = -1;
};

} // namespace Music
