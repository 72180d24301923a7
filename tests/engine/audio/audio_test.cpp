/*
 * Compares what the engine mixes with clips decoded separately, and checks the clock that sounds
 * run by. In most tests Step and RunFor drive the audio, so expected positions follow from the
 * number of frames, sixty to a second, and a SoundRecorder collects the mix. The last two tests
 * try to open an SDL device: without one the frames go on driving the clock, and with one the
 * sound runs by itself.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording.h"
#include "support/engine_test.h"
#include "support/sound_recorder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;
using testing::AllOf, testing::ElementsAre, testing::Gt, testing::HasSubstr, testing::IsEmpty, testing::Le, testing::Lt,
    testing::ThrowsMessage;
using Testing::SoundRecorder;

namespace {

constexpr auto kMono = "Sounds/Enemies/Dive";
constexpr auto kStereo = "Sounds/Music/Menu";

class AudioTest : public Testing::EngineTest {
protected:
    static Ref<AudioSource> MakeSource(const std::string& clip) {
        const auto source = GameObject::Create("Source")->AddComponent<AudioSource>();
        source->SetClip(Assets::Load<AudioClip>(clip));
        return source;
    }

    /// The left channel of a clip, decoded in one piece.
    static std::vector<float> Decode(const std::string& clip) {
        Recording recording(AssetFiles::Read(clip + ".ogg"), clip);
        // At most one second is decoded, and the mixing test depends on that. The looping clip has
        // to fit in whole, since its length is taken from the result, and the music is read up to
        // 0.25 + 0.7 = 0.95 seconds.
        const auto samples = recording.Frames(0, std::min<std::int64_t>(recording.FrameCount(), Audio::kSampleRate));
        std::vector<float> left;
        // The channels' samples lie side by side, so stepping by the channel count picks the left
        // one. Dividing by 32768 brings 16-bit samples into the range from -1 to 1.
        for (std::size_t i = 0; i < samples.size(); i += recording.Channels())
            left.push_back(samples[i] / 32768.0f);
        return left;
    }

    static void OpenDevice(const char* driver) {
        // SDL reads this variable when audio is opened, so it is set only around the call.
        // Unsetting it also drops a value that the environment had before.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::OpenDevice();
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(AudioTest, MixesScheduledAndLoopingSourcesToTheSample) {
    constexpr std::size_t kStart = 1234;
    constexpr std::size_t kOffset = Audio::kSampleRate / 4;
    SoundRecorder recorder;
    const auto looping = MakeSource(kMono);
    looping->SetLoop(true);
    looping->SetVolume(0.5f);
    // The division is done in double, as whole numbers would lose the fraction of a second.
    looping->PlayScheduled(double{kStart} / Audio::kSampleRate);
    const auto music = MakeSource(kStereo);
    music->SetVolume(0.25f);
    music->SetPlayPosition(0.25f);
    music->Play();
    RunFor(0.7);

    const std::vector<float> mono = Decode(kMono);
    const std::vector<float> stereo = Decode(kStereo);
    // Without a full round in the recording, the modulo below would never wrap and the seam of the
    // loop would go untested.
    ASSERT_GT(recorder.Samples.size(), kStart + mono.size());
    for (std::size_t i = 0; i < recorder.Samples.size(); ++i) {
        const float loop = i < kStart ? 0 : mono[(i - kStart) % mono.size()];
        ASSERT_NEAR(recorder.Samples[i], loop * 0.5f + stereo[kOffset + i] * 0.25f, 1e-6) << "sample " << i;
    }
}

TEST_F(AudioTest, MusicGivesTheSameSamplesAfterAJump) {
    Recording music(AssetFiles::Read(kStereo + std::string(".ogg")), kStereo);
    const auto read = [&](std::int64_t first, std::int64_t count) {
        const auto samples = music.Frames(first, count);
        // The samples are copied, so the comparisons do not depend on what a later Frames call
        // does to an earlier result.
        return std::vector(samples.begin(), samples.end());
    };
    const auto start = read(0, 30001);
    const auto next = read(30001, 500);
    // Reading the last hundred frames takes the decoder far away. Going back to the middle, and
    // then to the start, must give what reading straight through gave.
    read(music.FrameCount() - 100, 100);
    EXPECT_EQ(read(30001, 500), next);
    EXPECT_EQ(read(0, 30001), start);
}

TEST_F(AudioTest, AShortSoundStartsAgainAfterItsFileIsLetGo) {
    Recording sound(AssetFiles::Read(kMono + std::string(".ogg")), kMono);
    const auto read = [&] {
        const auto samples = sound.Frames(0, sound.FrameCount());
        return std::vector(samples.begin(), samples.end());
    };
    sound.Open();
    const auto whole = read();
    sound.Open(); // As a second voice's start does, once the decoder is gone.
    EXPECT_EQ(read(), whole);
}

TEST_F(AudioTest, SoundsAdvancePauseAndEndWithNobodyListening) {
    const auto source = MakeSource(kMono);
    source->Play();
    Step(12);
    source->SetPaused(true);
    Step(30);
    // Twelve frames make 0.2 seconds. A paused source does not count as playing, but it keeps its
    // place.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->PlayPosition(), 0.2, 1e-4);

    source->SetPaused(false);
    Application::SetPaused(true);
    Step(30);
    Application::SetPaused(false);
    Step(6);
    EXPECT_NEAR(source->PlayPosition(), 0.3, 1e-4);
    // The clock runs on through the source's pause but not through the application's: 12 + 30 + 6
    // = 48 frames, or 0.8 seconds. The source itself has played 18 of them, or 0.3.
    EXPECT_NEAR(Audio::DspTime(), 0.8, 1e-4);

    // Starting from 0.3, this runs 0.05 seconds past the end, where the position goes back to 0.
    RunFor(source->Clip()->Length() - 0.25);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlayPosition(), 0);
}

TEST_F(AudioTest, AGroupFollowsItsMixerParameter) {
    SoundRecorder recorder;
    const auto group = Assets::Load<AudioMixerGroup>("Sounds/Mixer/Effects");
    const auto source = MakeSource(kMono);
    source->SetOutputGroup(group);
    const auto peakAt = [&](const char* parameter, float decibels) {
        group->Mixer()->SetFloat(parameter, decibels);
        source->Play();
        RunFor(1);
        return recorder.TakePeak();
    };

    // Silencing the music must leave a source in the effects group at its full level, which the
    // next lines measure against.
    const float full = peakAt("MusicVolume", -80);
    EXPECT_GT(full, 0.1);
    // A level of -20 decibels is a factor of 10^(-20/20) = 0.1. At -80 the group is wholly silent,
    // not merely at a factor of 0.0001.
    EXPECT_NEAR(peakAt("SFXVolume", -20), full / 10, 1e-4);
    EXPECT_EQ(peakAt("SFXVolume", -80), 0);
    EXPECT_THROW(group->Mixer()->SetFloat("Missing", 0), std::invalid_argument);
}

TEST_F(AudioTest, ASoundThatIsCutOffFadesInsteadOfClicking) {
    const std::vector<std::function<void(const Ref<AudioSource>&)>> cuts = {
        [](const auto& source) { source->SetPaused(true); },
        [](const auto& source) { source->SetVolume(0); },
        [](const auto& source) {
            // The clip is unloaded first, while the source is still there to name it. The fade
            // then has to sound although both are gone.
            Assets::Unload(source->Clip());
            DestroyImmediate(source->GetGameObject());
        },
    };
    for (const auto& cut : cuts) {
        SoundRecorder recorder;
        const auto source = MakeSource(kMono);
        source->Play();
        Step(15);
        const float playing = recorder.TakePeak();
        cut(source);
        Step();
        // The fade fits into the first frame after the cut: it sets out near the old level, so the
        // peak is still above half, and the next frame holds exact silence.
        EXPECT_THAT(recorder.TakePeak(), AllOf(Gt(playing / 2), Le(playing * 1.1)));
        Step();
        EXPECT_EQ(recorder.TakePeak(), 0);
    }
}

TEST_F(AudioTest, ACrowdOfSoundsDoesNotClip) {
    SoundRecorder recorder;
    // The copies start together and add up to twenty times one sample, yet the mix must stay below
    // 1. The lower bound checks that the crowd is still loud.
    for (int i = 0; i < 20; ++i)
        MakeSource(kMono)->Play();
    RunFor(0.5);
    EXPECT_THAT(recorder.TakePeak(), AllOf(Gt(0.9), Lt(1)));
}

TEST_F(AudioTest, BrokenAssetsAreNamed) {
    // The first 200 bytes of a real recording begin properly and then break off.
    AssetFiles::AddText("Broken.ogg", AssetFiles::Read(kMono + std::string(".ogg")).substr(0, 200));
    EXPECT_THAT([] { Assets::Load("Broken"); }, ThrowsMessage<AssetError>(HasSubstr("Broken.ogg")));

    // The mixer exists but has no parameter of this name, and the error must quote it.
    AddAsset("Group", R"({"type": "AudioMixerGroup", "mixer": "@Sounds/Mixer/Main", "volumeParameter": "Loud"})");
    EXPECT_THAT([] { Assets::Load("Group"); }, ThrowsMessage<JsonError>(HasSubstr("\"Loud\"")));
}

TEST_F(AudioTest, WithoutADeviceItWarnsOnceAndKeepsTime) {
    OpenDevice("none");
    // Sixty frames make one second on the clock, and the warning must not come again with each of
    // them.
    Step(60);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("No audio device")));
    EXPECT_NEAR(Audio::DspTime(), 1, 1e-4);
}

TEST_F(AudioTest, ADevicePlaysWithoutFrames) {
    OpenDevice("dummy");
    // This has to stop the test, because without a device nothing would advance the sound and the
    // loop below would not end.
    ASSERT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
    const auto source = MakeSource("Sounds/Interface/Click");
    source->Play();
    // There is no Step here: the device has to bring the sound to its end by itself.
    while (source->IsPlaying())
        std::this_thread::yield();
    EXPECT_GE(Audio::DspTime(), source->Clip()->Length());
}

} // namespace
