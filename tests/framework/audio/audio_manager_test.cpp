/*
 * Plays sounds and playlists through an AudioManager and judges them by their effects: the sources
 * under the main controller, the idle ones in the pool, the loaded clips, the recorded output and
 * the logged errors. The fixture loads the settings, starts the manager and hooks its OnUpdate
 * into the frame loop, so that Step and RunFor drive it. An accepted request returns its action at
 * once, while the clip loads over the next frames; hence the Step(3) after many requests. A source
 * leaves the pool for its controller while in use and goes back when the sound ends.
 */
#include "engine/assets/asset_files.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "engine/core/frame_loop.h"
#include "engine/scene/scene.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_players.h"
#include "framework/audio/audio_system_settings.h"
#include "framework/audio/audio_types.h"
#include "framework/settings/base_settings_manager.h"
#include "support/engine_test.h"
#include "support/sound_recorder.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Music;
using Quenwick::Settings::BaseSettingsManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::SoundRecorder;

namespace {

// Rows of the shipped settings, which the tests adjust.
const AudioActionSettingsId kMenuMusic(1);
const AudioActionSettingsId kRunMusic(2);
const AudioActionSettingsId kClick(10);
const AudioActionSettingsId kFourClips(30);
const AudioActionSettingsId kBeep(36);

// Builds the audio settings alone, so that these tests need no other settings section.
struct SoundOnlySettings : BaseSettingsManager {
    void OnInitialize() override { ConstructSettings<AudioSystemSettings>("Music"); }
};

class AudioManagerTest : public Testing::EngineTest {
protected:
    AudioManagerTest() {
        RegisterAudioTypes();
        BaseSettingsManager::RegisterImplementation<SoundOnlySettings>();
        // The asset refers to SoundOnlySettings by its type name, so the registration above must
        // come before LoadSetting reads it.
        AddAsset("SettingsManager", R"({"type": "SoundOnlySettings", "ID": "Root-----------------A"})");
        BaseSettingsManager::LoadSetting(0);
        Await(m_Manager->OnStartAsync());
        // The loop is given a raw pointer, so m_Manager must stay alive for as long as frames are
        // stepped.
        FrameLoop::Add(FramePhase::Update, {m_Manager.get(), &AudioManager::OnUpdate});
    }

    // Counts the sources waiting for use; those that are playing hang under a controller and are
    // left out.
    static int PooledSources() {
        for (const auto& root : Scenes::AllRootObjects()) {
            if (root->Name() == "AudioSourceCache")
                return root->GetTransform()->ChildCount();
        }
        // Sets a missing pool apart from an empty one, which gives 0.
        return -1;
    }

    /// The sources on the main controller that play or are scheduled.
    std::vector<Ref<AudioSource>> Sounding() const {
        auto sources = m_Manager->GetMainController()->GetComponentsInChildren<AudioSource>();
        std::erase_if(sources, [](const auto& source) { return !source->IsPlaying(); });
        return sources;
    }

    // Looks at the first clip alone, so the row must have at least one.
    static bool IsLoaded(AudioActionSettingsId id) {
        return id.GetSettings()->Clips[0]->AudioClipSource.Handle() != nullptr;
    }

    // Draws `count` clips and returns their positions in the row. A clip from outside the row
    // would show up as an index equal to the number of clips.
    static std::vector<int> ChooseClips(AudioActionSettings& row, int count) {
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) {
            const auto chosen = row.GetAudioClip();
            const auto found = std::ranges::find_if(row.Clips, [&](const auto& clip) { return chosen == clip.get(); });
            indices.push_back(static_cast<int>(found - row.Clips.begin()));
        }
        return indices;
    }

    std::shared_ptr<AudioManager> m_Manager = std::make_shared<AudioManager>();
};

void CollectActionIds(Json& json, std::vector<int>& ids) {
    // The IDs of badges have a field of the same name.
    if (json.Key().find("MiniNotificationId") != std::string::npos)
        return;
    // Negative IDs are passed over, so a field that holds one needs no row.
    if (json.Key() == "m_ActionId" && json.IsInteger() && json.AsInteger() >= 0)
        ids.push_back(static_cast<int>(json.AsInteger()));
    // IDs can lie at any depth, so the search goes through every child, except below a badge
    // field, where it has already returned.
    for (Json& child : json.Children())
        CollectActionIds(child, ids);
}

TEST_F(AudioManagerTest, EverySoundHasAnActionAndEveryIdInTheAssetsHasARow) {
    const auto settings = AudioActionSettingsId::GetCollection();
    std::set<std::string> used;
    for (const auto& action : settings->GetAllActions()) {
        EXPECT_TRUE(action->MixerGroup) << action->Name() << " could not be muted";
        EXPECT_TRUE(settings->GetGroup(action->GroupId.GetId()));
        // Clip keys carry no extension, so it is added here to match the names in the file list
        // below.
        for (const auto& clip : action->Clips)
            used.insert(clip->AudioClipSource.Key() + ".ogg");
    }
    for (const std::string& file : AssetFiles::List()) {
        if (file.ends_with(".ogg"))
            EXPECT_TRUE(used.contains(file)) << file;
        if (!file.ends_with(".json"))
            continue;
        // ReadJson takes the name without its extension: "a/b.json" is read as "a/b".
        Json json = AssetFiles::ReadJson(file.substr(0, file.rfind('.')));
        std::vector<int> ids;
        CollectActionIds(json, ids);
        for (const int id : ids)
            EXPECT_TRUE(settings->GetAction(id)) << file;
    }
}

TEST_F(AudioManagerTest, SoundsPlayFromAPoolThatGrows) {
    SoundRecorder recorder;
    EXPECT_EQ(PooledSources(), 3);
    // One request more than the pool holds, so a fourth source has to be made.
    for (int i = 0; i < 4; ++i)
        kClick.PlayOnMainController();
    Step(3);
    EXPECT_EQ(Sounding().size(), 4);
    EXPECT_GT(recorder.TakePeak(), 0.1);
    RunFor(0.5);
    // The clicks are over and their sources are back, the added one included.
    EXPECT_EQ(PooledSources(), 4);
}

TEST_F(AudioManagerTest, BadRequestsPlayNothing) {
    // An unset ID is refused silently: the errors checked below name only 999 and the row without
    // clips.
    EXPECT_FALSE(AudioActionSettingsId().PlayOnMainController());
    EXPECT_FALSE(AudioActionSettingsId(999).PlayOnMainController());
    kBeep.GetSettings()->Enabled = false;
    // A disabled row still returns an action, so callers can use the result without a null check;
    // it just does not play.
    EXPECT_FALSE(kBeep.PlayOnMainController()->IsPlaying());
    kClick.GetSettings()->Clips.clear();
    kClick.PlayOnMainController();
    Step(3);
    // A request that fails for want of clips must not keep a source.
    EXPECT_EQ(PooledSources(), 3);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Missing AudioActionSettings ID: 999", "AudioAction doesn't have any clips!"));

    // Two rows share ID 7, which must be refused, as a lookup by ID could not tell them apart.
    AddAsset("Twins", R"({"type": "AudioSystemSettings", "ID": "Twins----------------A",
                          "m_Actions": [{"m_ID": 7}, {"m_ID": 7}]})");
    EXPECT_THROW(Assets::Load<AudioSystemSettings>("Twins")->Initialize("", {}), std::invalid_argument);
}

TEST_F(AudioManagerTest, ASoundWhoseFileCannotBeReadIsLeftOutAfterItsFirstTry) {
    // Replaces the click's file with text that cannot be decoded, before anything has loaded it.
    AssetFiles::AddText("Sounds/Interface/Click.ogg", "not a sound");
    kClick.PlayOnMainController();
    Step(3);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Sounds/Interface/Click.ogg")));
    // The first failure is remembered, so later requests neither play nor log the error again.
    for (int i = 0; i < 3; ++i) {
        kClick.PlayOnMainController();
        Step(3);
        EXPECT_THAT(Sounding(), IsEmpty());
    }
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "the file is read, and its fault told, once";
}

TEST_F(AudioManagerTest, ClipsAreChosenByTheRowsMode) {
    using enum AudioClipSelectionMode;
    // For each mode, the steps from one clip to the next that occur.
    const std::vector<std::pair<AudioClipSelectionMode, std::set<int>>> cases = {
        {Sequential, {1}}, {RandomButNotLastPlayed, {1, 2, 3}}, {PureRandom, {0, 1, 2, 3}}};
    for (const auto& [mode, expected] : cases) {
        // With 200 draws, it is very unlikely that a step the random modes allow fails to turn up.
        kFourClips.GetSettings()->RandomMode = mode;
        const std::vector<int> chosen = ChooseClips(*kFourClips.GetSettings(), 200);
        std::set<int> steps;
        for (std::size_t i = 1; i < chosen.size(); ++i)
            steps.insert((chosen[i] - chosen[i - 1] + 4) % 4);
        EXPECT_EQ(steps, expected) << EnumName(mode);
    }
}

TEST_F(AudioManagerTest, OnlyAnAcceptedRequestOpensTheSafeZone) {
    // CanBePlayed is more than a query: when it accepts, it also starts the safe zone of 0.5 s.
    AudioActionSettings& row = *kClick.GetSettings();
    row.HasTimeSafezone = row.HasPlayProbability = true;
    row.TimeSafeZoneSeconds = 0.5f;
    row.PlayProbability = 0;
    EXPECT_FALSE(row.CanBePlayed());
    row.PlayProbability = 1;
    // This comes straight after a refusal, so it passes only if the refusal did not start the
    // zone.
    EXPECT_TRUE(row.CanBePlayed());
    RunFor(0.2);
    EXPECT_FALSE(row.CanBePlayed());
    // Now 0.6 s have passed since the accepted request, which is more than the zone's 0.5 s.
    RunFor(0.4);
    EXPECT_TRUE(row.CanBePlayed());
}

TEST_F(AudioManagerTest, APartOfAClipLoopsUntilStopped) {
    kBeep.GetSettings()->Loop = true;
    // StartPos and EndPos are fractions of the clip's length, so the loop covers its middle half,
    // 0.5 give or take 0.25.
    kBeep.GetSettings()->Clips[0]->StartPos = 0.25f;
    kBeep.GetSettings()->Clips[0]->EndPos = 0.75f;
    const auto action = kBeep.PlayOnMainController();
    Step(3);
    const auto source = Sounding().at(0);
    for (int frame = 0; frame < 120; ++frame, Step())
        ASSERT_NEAR(source->PlayPosition() / source->Clip()->Length(), 0.5, 0.25 + 2 * kFrameTime);

    // A looping sound does not end by itself, so only this call gives its source back to the pool.
    action->Stop();
    Step();
    EXPECT_EQ(PooledSources(), 3);
}

TEST_F(AudioManagerTest, APauseOrAStopDuringTheLoadHolds) {
    // Single sounds and playlists are both tried, as each must respect a call made before its clip
    // is ready.
    for (const auto id : {kBeep, kMenuMusic}) {
        SoundRecorder recorder;
        // Stopped in the frame of the request, so the clip must not be loaded afterwards either.
        id.PlayOnMainController()->Stop();
        Step(3);
        EXPECT_FALSE(IsLoaded(id));

        const auto action = id.PlayOnMainController();
        // The clip is still loading here; the pause must hold once it is ready, which the two
        // silent seconds show.
        action->Pause(true);
        RunFor(2);
        EXPECT_EQ(recorder.TakePeak(), 0);
        action->Pause(false);
        RunFor(0.5);
        EXPECT_TRUE(action->IsPlaying());
        EXPECT_GT(recorder.TakePeak(), 0.05);
        action->Stop();
        Step(2);
    }
}

TEST_F(AudioManagerTest, APlaylistChangesSongsWithoutAGap) {
    SoundRecorder recorder;
    kMenuMusic.PlayOnMainController();
    RunFor(21);
    EXPECT_EQ(Sounding().size(), 1);
    RunFor(2);
    // The next song is already scheduled while the current one still plays, so both count as
    // sounding.
    EXPECT_EQ(Sounding().size(), 2);
    // The 34 s recorded in all must cover the silence at the start, one whole song and the second
    // compared below.
    RunFor(11);

    // The one song follows itself, so the output repeats exactly after the song's length.
    const auto& heard = recorder.Samples;
    const auto start = std::ranges::find_if(heard, [](float sample) { return sample != 0; });
    // Playback is scheduled about a tenth of a second ahead, which accounts for the silence before
    // the first sample.
    EXPECT_NEAR(static_cast<double>(start - heard.begin()) / Audio::kSampleRate, 0.1, 2 * kFrameTime);
    // Compares one second of output with the output one song length later. The match is exact, so
    // a gap or overlap of a single sample would fail.
    EXPECT_TRUE(std::equal(start, start + Audio::kSampleRate, start + Sounding().at(0)->Clip()->SampleCount()));
}

TEST_F(AudioManagerTest, AReplacedPauseOnlyPlaylistContinuesAndIsReleasedOnce) {
    // With PauseOnly, replacing the playlist pauses it instead of ending it, so asking for it
    // again gives back the same action.
    kMenuMusic.GetSettings()->PauseOnly = true;
    const auto controller = m_Manager->GetMainController();
    const auto menu = controller->PlayPlaylist(kMenuMusic);
    RunFor(5);
    const auto run = controller->PlayPlaylist(kRunMusic);
    // Long enough that the menu's next song would have fallen due had its schedule gone on during
    // the pause.
    RunFor(30);
    EXPECT_EQ(controller->PlayPlaylist(kMenuMusic), menu);
    RunFor(1);
    EXPECT_FALSE(run->IsPlaying());
    EXPECT_FALSE(IsLoaded(kRunMusic));
    ASSERT_EQ(Sounding().size(), 1) << "the next song must wait for as long as the pause lasted";
    // 5 s before the pause and 1 s after it, less the 0.1 s by which the first start is delayed.
    EXPECT_NEAR(Sounding()[0]->PlayPosition(), 5.9, 0.1);

    // A second user of the song must keep it loaded when the playlist ends.
    const auto other = kMenuMusic.PlayOnMainController();
    // Only the playlist gives up its hold on the clip here. Releasing it twice would unload the
    // song under the other user.
    menu->Stop();
    Step(2);
    EXPECT_TRUE(IsLoaded(kMenuMusic));
    other->Stop();
    Step(2);
    EXPECT_FALSE(IsLoaded(kMenuMusic));
}

TEST_F(AudioManagerTest, APlaylistPlayerRestartsOrResumesWithItsObject) {
    for (const bool pauseOnly : {false, true}) {
        kMenuMusic.GetSettings()->PauseOnly = pauseOnly;
        const auto player = Spawn(R"({"components": {"PlaylistPlayer": {"m_Action": {"m_ActionId": 1}}}})");
        RunFor(3);
        player->SetActive(false);
        RunFor(1);
        EXPECT_TRUE(Sounding().empty());
        player->SetActive(true);
        RunFor(1);
        // Resuming gives 3 + 1 - 0.1 = 3.9 s, while a restart gives 1 - 0.1 = 0.9 s; the second
        // the object was inactive counts in neither.
        EXPECT_NEAR(Sounding().at(0)->PlayPosition(), pauseOnly ? 3.9 : 0.9, 0.1);
        // Removed at once, so that its playlist is not still sounding when the next round starts.
        DestroyImmediate(player);
    }
}

TEST_F(AudioManagerTest, ASoundPlayerAnswersOnlyItsEventAndEndsWithItsController) {
    const auto object = Spawn(R"({"components": {"AudioController": {}, "SoundPlayer":
        {"m_ParentController": ".", "m_Action": {"m_ActionId": 36}, "m_PlayOnEvent": "ClickUp"}}})");
    const auto player = object->GetComponent<SoundPlayer>();
    // The player waits for ClickUp, so pressing the pointer down must not start the sound.
    player->OnPointerDown({});
    Step(3);
    EXPECT_FALSE(object->GetComponentInChildren<AudioSource>());
    player->OnPointerClick({});
    Step(3);
    EXPECT_TRUE(object->GetComponentInChildren<AudioSource>()->IsPlaying());

    Destroy(object);
    Step(3);
    // The source was under the destroyed controller and went with it, which leaves two of the
    // three.
    EXPECT_EQ(PooledSources(), 2);
}

TEST_F(AudioManagerTest, TheMainControllerFollowsTheParentOfHighestPriority) {
    // The parents stand at different places, so the controller's x tells which one it follows: 5
    // for priority 2, and 1 once that parent is inactive.
    Spawn(R"({"position": [1, 0, 0], "components": {"MainAudioControllerParent": {"m_Priority": 1}}})");
    const auto leader = Spawn(R"({"components": {"MainAudioControllerParent": {"m_Priority": 2}}})");
    Step(2);
    leader->GetTransform()->SetPosition({5, 0, 0});
    Step(2);
    EXPECT_EQ(m_Manager->GetMainController()->GetTransform()->Position().x, 5);
    leader->SetActive(false);
    Step(2);
    EXPECT_EQ(m_Manager->GetMainController()->GetTransform()->Position().x, 1);
}

} // namespace
