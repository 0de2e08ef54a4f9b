/*
 * Checks what the installer leaves in the container, the scene and the audio mixer. The first test
 * follows a full installation and then a second one in a child container, as a later scene would
 * do it. The other covers the two ways of installing nothing: the remote switch and a missing
 * navigator observer.
 */
#include "care/speech/AudioRepeaterInstaller.h"

#include <gtest/gtest.h>

#include "care/speech/PitchInstaller.h"
#include "care/speech/RecordingState.h"
#include "care/speech/testing/RepeaterTestRig.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace Game::Care::Speech {
namespace {

using Testing::RepeaterTestRig;
using Testing::SpeechTestRig;

TEST(AudioRepeaterInstaller, RoutesTheMicrophoneToASilentGroupAndTheRecordingThroughThePitch) {
    {
        // Declared before the rig so that it also records what is logged while the rig starts.
        engine::Log::Capture log;
        RepeaterTestRig rig;
        rig.Start(false);
        rig.Frames(2);
        ASSERT_TRUE(rig.machine);
        auto& mixer = engine::AudioSystem::Of(rig.s.t.app()).Mixer();
        auto microphone = rig.s.Container().Resolve<engine::AudioSource>(MicrophoneController::AUDIOSOURCE_MICROPHONE);
        auto recording = rig.s.Container().Resolve<engine::AudioSource>(RecordingState::AUDIOSOURCE_RECORDING);
        ASSERT_TRUE(microphone && recording);
        // The controller must play through the very source that was bound, otherwise the analyser
        // would read a different one.
        EXPECT_EQ(rig.s.controller->AudioInstance().Get(), microphone.get());

        // Heard nowhere, yet read back: the group is silent, not the source.
        auto* silent = microphone->GetOutputAudioMixerGroup();
        ASSERT_TRUE(silent);
        EXPECT_EQ(silent->GetName(), "Microphone");
        EXPECT_EQ(silent->GetVolumeDb(), engine::AudioMixerGroup::kMinVolumeDb);
        // The mute flag has to stay off, because muting the source would empty the data the
        // analyser reads.
        EXPECT_FALSE(microphone->GetMute());

        auto* speech = recording->GetOutputAudioMixerGroup();
        ASSERT_TRUE(speech);
        EXPECT_EQ(speech->GetName(), "Speech");
        EXPECT_EQ(speech->GetParent(), mixer.FindGroup("Sfx"));
        EXPECT_TRUE(recording->GetGameObject()->GetComponent<PitchInstaller>());
        float pitch = 0;
        // The pitch is checked twice, as the mixer's exposed parameter and as the shift on the
        // group itself, so a parameter that drives nothing would be caught.
        EXPECT_TRUE(mixer.GetFloat("Pitch", pitch));
        EXPECT_FLOAT_EQ(pitch, 2.0f);
        EXPECT_FLOAT_EQ(speech->GetPitchShift(), 2.0f);

        // The next scene load finds the groups in place.
        auto next = rig.s.Container().CreateSubContainer();
        // The child container receives its own installer and therefore new sources, while the
        // mixer outlives the scene and must hand back the same two groups.
        next->Install(*engine::GameObject::Create("NextScene")->AddComponent<AudioRepeaterInstaller>());
        auto nextRecording = next->Resolve<engine::AudioSource>(RecordingState::AUDIOSOURCE_RECORDING);
        EXPECT_NE(nextRecording, recording);
        EXPECT_EQ(nextRecording->GetOutputAudioMixerGroup(), speech);
        EXPECT_EQ(next->Resolve<engine::AudioSource>(MicrophoneController::AUDIOSOURCE_MICROPHONE)
                      ->GetOutputAudioMixerGroup(),
                  silent);
        // Any warning or error fails the test, and the whole log is printed to show which one it
        // was.
        EXPECT_EQ(log.Count("error") + log.Count("warning"), 0) << log.All();
    }
}

TEST(AudioRepeaterInstaller, BindsNothingWhenSwitchedOffOrWithoutTheNavigatorObserver) {
    {
        RepeaterTestRig rig;
        // Set before the start, since the installer reads the switch while it installs.
        rig.s.config->values["isAudioRepeaterWork"] = false;
        rig.Start(false);
        EXPECT_FALSE(rig.machine);
        EXPECT_FALSE(rig.s.controller);
        EXPECT_FALSE(rig.s.Container().HasBinding<engine::AudioSource>(RecordingState::AUDIOSOURCE_RECORDING));
    }
    {
        // This rig is used without a navigator observer, so the switch is on and only the second
        // gate can stop the installation.
        SpeechTestRig rig;
        engine::Log::Capture log;
        auto* go = engine::GameObject::Create("Speech");
        rig.Container().Install(*go->AddComponent<AudioRepeaterInstaller>());
        rig.project.Start();
        EXPECT_FALSE(rig.Container().HasBinding<AudioRepeaterStateMachine>());
        // The installer parents its sources to its own object, so having no children shows that
        // none were made before it gave up.
        EXPECT_EQ(go->GetTransform()->GetChildCount(), 0);
        EXPECT_TRUE(log.Contains("no navigator observer"));
    }
}

}  // namespace
}  // namespace Game::Care::Speech
