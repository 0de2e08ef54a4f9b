/*
 * Tests the audio service and the configuration loader against a real mixer inside a test
 * application. The first fixture builds a configuration in memory, installs the service as the
 * game would and measures the output samples, so volume changes are judged by what is heard as
 * well as by mixer values. The second fixture writes configuration files into a temporary folder
 * and checks which items get a template and what is logged. The last test loads the project's own
 * assets and expects no errors.
 */
#include "foundation/engine/audio/AudioService.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/testing/TestApp.h"
#include "foundation/engine/audio/AudioServiceInstaller.h"

namespace Services::Audio {
namespace {

// Root mean square of the samples, used as loudness: a full sine of amplitude 0.5 gives 0.5 /
// sqrt(2), about 0.35. The list must not be empty, since the sum is divided by its size.
float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The effect item does not loop, so its clip has to outlast the frames that run before a test
// checks that it is still playing.
std::shared_ptr<engine::AudioClip> Tone(float hz) {
    engine::ToneSettings tone;
    tone.frequency = hz;
    tone.seconds = 2;
    tone.amplitude = 0.5f;
    return engine::Synth::Tone("tone", tone);
}

// The service over the App's real mixer (the null device mixes each frame's time), with a looping music
// item, an effect item and an item whose clip did not load.
class AudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioMixer& mixer = engine::AudioSystem::Of(app.app()).Mixer();
        engine::AudioSourceSettings music;
        music.clip = Tone(220);
        music.loop = true;
        music.playOnAwake = false;
        music.outputAudioMixerGroup = mixer.FindGroup("Music");
        engine::AudioSourceSettings effect;
        effect.clip = Tone(1000);
        effect.playOnAwake = false;
        effect.outputAudioMixerGroup = mixer.FindGroup("Sfx");
        // The third item has an empty template, the same state the loader leaves behind for a clip
        // it cannot load.
        auto config = std::make_shared<AudioConfig>(
            &mixer,
            std::vector<AudioSourceItem>{{"music", AudioSourceItem::EmitterTemplate("music", music)},
                                         {"success", AudioSourceItem::EmitterTemplate("success", effect)},
                                         {"mistake", {}}});
        // The configuration must be bound before the service is resolved, because the service's
        // Inject asks the enclosing container for it.
        project.GetContainer()->Bind<AudioConfig>().FromInstance(config);
        project.AddInstaller<AudioServiceInstaller>();
        project.Start();
        service = project.GetContainer()->Resolve<IAudioService>();
    }

    // Loudness of the final mix, after the group volumes have been applied.
    float MasterRms() {
        std::vector<float> samples(1024);
        engine::AudioSystem::Of(app.app()).GetOutputData(samples.data(), 1024, 0);
        return Rms(samples);
    }
    // Loudness of one emitter ahead of its group's volume, so it stays high while the group is
    // silenced. Comparing it with MasterRms shows which emitters reach the output.
    static float SourceRms(const engine::Ref<engine::AudioSource>& source) {
        std::vector<float> samples(1024);
        source->GetOutputData(samples.data(), 1024, 0);
        return Rms(samples);
    }
    // Starts from NaN so that a value left unset by GetFloat fails the comparison in the caller
    // instead of passing as a plausible number.
    float MixerValue(std::string_view parameter) {
        float value = std::numeric_limits<float>::quiet_NaN();
        EXPECT_TRUE(engine::AudioSystem::Of(app.app()).Mixer().GetFloat(parameter, value));
        return value;
    }
    // Looks the object up by name on each call, so a test can tell whether the same object is
    // still there after a scene load.
    static engine::GameObject* SourcesContainer() {
        return engine::GameObject::Find(std::string(AudioServiceInstaller::kSourcesContainerName));
    }

    // Declared first, so it is constructed before the project and the service and destroyed after
    // them.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<IAudioService> service;
};

TEST_F(AudioServiceTest, EffectsAreHeardUntilTheirSwitchSilencesThemWhileMusicPlaysOn) {
    auto effect = service->GetSource("success");
    ASSERT_TRUE(effect);
    effect->Play();
    // The output holds no sound until frames have been mixed, so a few are run before each
    // measurement.
    app.Frames(5);
    EXPECT_GT(MasterRms(), 0.2f) << "a 0.5 sine reads about 0.35";

    auto music = service->GetSource("music");
    music->Play();
    // Silences the effects group while both emitters play. The checks that follow separate an
    // emitter that was stopped from one that is merely not heard.
    service->SetSFXLevel(0);
    app.Frames(5);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_GT(SourceRms(effect), 0.2f) << "the emitter still plays; only its group is silenced";
    EXPECT_GT(MasterRms(), 0.2f);
    // The two readings would differ by more than the tolerance if the effect still leaked into the
    // mix.
    EXPECT_NEAR(MasterRms(), SourceRms(music), 0.01f) << "what is heard is the music alone";

    service->SetMusicLevel(0);
    app.Frames(5);
    // With both groups at the lowest level the mix must be exactly zero, not just quiet.
    EXPECT_EQ(MasterRms(), 0.0f);
}

TEST_F(AudioServiceTest, LevelsBecomeDecibelsOnALineFromMinus80To0AndNeverNaN) {
    struct Case {
        float level;
        float decibels;
    };
    // Covers both clamped ends, the middle of the line and two values that are not finite.
    // Infinity is expected at -80, not at 0 as clamping would give.
    const Case cases[] = {{-1, -80},
                          {0, -80},
                          {0.5f, -40},
                          {1, 0},
                          {1.5f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), -80},
                          {std::numeric_limits<float>::infinity(), -80}};
    engine::AudioMixer& mixer = engine::AudioSystem::Of(app.app()).Mixer();
    for (const Case& c : cases) {
        // No case expects -13, so a setter that leaves the mixer unchanged cannot pass on the
        // previous case's value.
        mixer.SetFloat("musicVol", -13);
        mixer.SetFloat("sfxVol", -13);
        service->SetMusicLevel(c.level);
        service->SetSFXLevel(c.level);
        EXPECT_FLOAT_EQ(MixerValue("musicVol"), c.decibels) << "level " << c.level;
        EXPECT_FLOAT_EQ(MixerValue("sfxVol"), c.decibels) << "level " << c.level;
    }
}

TEST_F(AudioServiceTest, EveryGetSourceMakesAnEmitterUnderTheContainerThatOutlivesASceneLoad) {
    // The scene builds nothing, so loading it tests survival of the container and its emitters and
    // nothing else.
    engine::SceneRegistry::Register("AudioServiceTest.Scene", [](engine::SceneBuildContext&) {});
    auto first = service->GetSource("success");
    auto second = service->GetSource("success");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Two requests for one id must give separate emitters, so that releasing one leaves the other
    // alone.
    EXPECT_NE(first.Get(), second.Get());
    engine::GameObject* container = SourcesContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(first->GetTransform()->GetParent(), container->GetTransform());
    EXPECT_EQ(second->GetTransform()->GetParent(), container->GetTransform());

    // The load is started without waiting for it; the frames that follow let it finish, and the
    // IsLoaded check below confirms that it did.
    engine::SceneManager::Current().LoadSceneAsync("AudioServiceTest.Scene").Forget();
    app.Frames(3);
    // Removed ahead of the assertion, which would leave the test on failure and keep the name
    // registered for later tests.
    engine::SceneRegistry::Unregister("AudioServiceTest.Scene");
    ASSERT_TRUE(engine::SceneManager::Current().IsLoaded("AudioServiceTest.Scene"));
    // The same pointer as before the load shows that the container survived and was not made anew.
    EXPECT_EQ(SourcesContainer(), container);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);

    service->ReleaseSource(first);
    // The handle is checked after a frame has run, so the test does not demand that Destroy takes
    // effect at once.
    app.Frame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    service->ReleaseSource(first);  // already gone: nothing happens
    service->ReleaseSource({});
    app.Frame();
    // Two emitters were made and one was released, so one child remains; the repeated and empty
    // releases must not have removed another.
    EXPECT_EQ(container->GetTransform()->GetChildCount(), 1);
}

TEST_F(AudioServiceTest, AnUnknownIdOrAnItemWithoutATemplateGivesNone) {
    engine::Log::Capture log;
    EXPECT_FALSE(service->GetSource("Success")) << "ids are case-sensitive";
    EXPECT_FALSE(service->GetSource("mistake"));
    // An unknown id logs a warning, and an empty template logs nothing here because the loader
    // reports it, so neither adds an error.
    EXPECT_EQ(log.Count("error"), 0);
    app.Frame();
    EXPECT_EQ(SourcesContainer()->GetTransform()->GetChildCount(), 0);
}

// A configuration file beside clips, in a folder of its own.
class AudioConfigLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name make the folder unique, so tests running at the same
        // time do not share files.
        root = std::filesystem::temp_directory_path() /
               ("pet_audio_config_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run with the same name may have left, since copy_file
        // fails when the target exists.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "audio");
        std::filesystem::copy_file(std::filesystem::path(PET_ASSETS_DIR) / "audio" / "clickCommon.wav",
                                   root / "audio" / "click.wav");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The temporary stream is flushed and closed at the end of the statement, so a Load that
    // follows reads the complete text.
    void WriteConfig(const std::string& text) const {
        std::ofstream(root / std::string(AudioConfig::kAssetPath)) << text;
    }
    engine::AudioMixer& Mixer() { return engine::AudioSystem::Of(app.app()).Mixer(); }

    engine::testing::TestApp app;
    std::filesystem::path root;
};

// Puts one good entry beside each kind of bad one. The second "click" names a clip that is not in
// the folder, yet no load error arises for it because repeats are dropped before their clip is
// read.
TEST_F(AudioConfigLoadTest, ChecksTheListOnceWhenItLoads) {
    WriteConfig(R"({"AudioSources": [
        {"sourceId": "click", "clip": "audio/click.wav", "group": "Sfx", "volume": 0.5, "loop": true},
        {"sourceId": "click", "clip": "audio/other.wav"},
        {"sourceId": "missing", "clip": "audio/missing.wav"},
        {"sourceId": "nowhere", "clip": "audio/click.wav", "group": "Voices"},
        {"sourceId": "loud", "clip": "audio/click.wav", "volume": "very"},
        {"clip": "audio/click.wav"},
        {"sourceId": "music", "clip": "audio/click.wav", "group": "Music"}
    ]})");
    engine::Log::Capture log;
    const AudioConfig config = AudioConfig::Load(root, Mixer());
    EXPECT_FALSE(config.NoDuplicates());
    std::vector<std::pair<std::string, bool>> items;
    for (const auto& item : config.AudioSources())
        items.emplace_back(item.sourceId, static_cast<bool>(item.audioSource));
    // Seven entries give six items: the one without an id is skipped, while the other bad ones
    // stay with an empty template. The final "music" shows that loading went on past them.
    EXPECT_EQ(items, (std::vector<std::pair<std::string, bool>>{{"click", true},
                                                                {"click", false},
                                                                {"missing", false},
                                                                {"nowhere", false},
                                                                {"loud", false},
                                                                {"music", true}}));
    EXPECT_TRUE(log.Contains("\"click\" is listed twice"));
    EXPECT_TRUE(log.Contains("audio/missing.wav cannot be loaded"));
    EXPECT_TRUE(log.Contains("no group \"Voices\""));
    EXPECT_TRUE(log.Contains("\"loud\" has a field of the wrong type"));
    EXPECT_TRUE(log.Contains("without a text \"sourceId\""));

    // The first "click" answers, with its own settings, into the effects group.
    engine::GameObject* go = engine::Instantiate(config.AudioSources()[0].audioSource);
    ASSERT_NE(go, nullptr);
    auto* source = go->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.5f);
    EXPECT_TRUE(source->GetLoop());
    // The file has no field for this; the loader sets it to false for each template.
    EXPECT_FALSE(source->GetPlayOnAwake());
    EXPECT_EQ(source->GetOutputAudioMixerGroup(), Mixer().FindGroup("Sfx"));
    EXPECT_GT(source->GetClip()->Length(), 0.0f);
}

TEST_F(AudioConfigLoadTest, AMissingOrMalformedFileGivesNoSoundsAndAnError) {
    for (const char* text : {"", "{\"AudioSources\": 3}", "[1, 2]"}) {
        // A text is written only when it has characters; otherwise the load finds no file at all.
        // The other texts are valid JSON of the wrong shape.
        if (*text) WriteConfig(text);
        engine::Log::Capture log;
        const AudioConfig config = AudioConfig::Load(root, Mixer());
        EXPECT_TRUE(config.AudioSources().empty()) << text;
        EXPECT_EQ(config.MasterMixer(), &Mixer());
        // Exactly one error, because Load returns before it checks the mixer parameters or reads
        // entries.
        EXPECT_EQ(log.Count("error"), 1) << text;
    }
}

// Guards the real configuration: a renamed id, a lost clip or an unknown mixer group fails here
// instead of leaving the game silent.
TEST(ShippedAudioConfigTest, HoldsEverySoundTheGameAsksForWithItsClip) {
    engine::testing::TestApp app;
    engine::Log::Capture log;
    const AudioConfig config = AudioConfig::Load(PET_ASSETS_DIR, engine::AudioSystem::Of(app.app()).Mixer());
    // This also covers the mixer, since Load logs an error when a volume parameter is not exposed.
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    EXPECT_TRUE(config.NoDuplicates());
    for (const char* id : {"completed", "levelUp", "clickCommon", "success", "mistake", "buttonClick",
                           "toggleOn", "toggleOff"}) {
        const auto& items = config.AudioSources();
        const auto item =
            std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.sourceId == id; });
        ASSERT_NE(item, items.end()) << id;
        EXPECT_TRUE(item->audioSource) << id;
    }
}

}  // namespace
}  // namespace Services::Audio
