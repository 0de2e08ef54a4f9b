#pragma once
// The talking feature's services over a stepped app: a project context whose container holds a keyed
// remote configuration (with the shipped defaults of the feature's keys), a permission that can be
// refused, the microphone's source and, once Start() runs, the controller and the analyser. The
// microphone hears the samples given to Hear(); output goes to the null device, so read-back and spectra
// follow game time.
#include <memory>
#include <string>
#include <vector>

#include "care/speech/AudioAnalyzer.h"
#include "care/speech/MicrophoneController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SampleCaptureSource.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/IPermissions.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "ui/main/testing/KeyedRemoteConfig.h"

namespace Game::Care::Speech::Testing {

class TestPermissions final : public engine::IPermissions {
public:
    engine::PermissionStatus status = engine::PermissionStatus::Granted;
    engine::PermissionStatus answer = engine::PermissionStatus::Granted;
    int requests = 0;
    engine::PermissionStatus Status(std::string_view) const override { return status; }
    engine::Task<engine::PermissionStatus> Request(std::string_view) override {
        ++requests;
        status = answer;
        co_return answer;
    }
};

class SpeechTestRig {
public:
    static constexpr int kRate = 44100;

    engine::testing::TestApp t;
    engine::ProjectContext project;
    std::shared_ptr<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig> config =
        std::make_shared<UI::Root::ScreensNavigator::Screens::Main::Testing::KeyedRemoteConfig>();
    std::shared_ptr<TestPermissions> permissions = std::make_shared<TestPermissions>();
    std::shared_ptr<engine::SampleCaptureSource> capture;
    engine::Ref<engine::AudioSource> microphoneSource;
    std::shared_ptr<MicrophoneController> controller;
    std::shared_ptr<AudioAnalyzer> analyzer;

    SpeechTestRig() {
        config->values = {{"audioAnalyzerCoefEnergy", 0.6},
                          {"spectralFlatnessMeasure", 5},
                          {"sampleLength", 1024},
                          {"isAudioRepeaterWork", true},
                          {"audioMixerPichData", 2},
                          {"audioRepeaterScreenBlacklist", nullptr},
                          {"recordAndSpeechDelaySwitchContext", 500},
                          {"recordAndSpeechAudioFileSize", 10},
                          {"recordAndSpeechTimeToFinishRecord", 1},
                          {"openMothSensitivity", 1.5},
                          {"recordAndSpeechEarlyPermission", true},
                          {"recordAndSpeechPermissionRequests", 2},
                          {"recordAndSpeechPermissionAfterSquishing", false}};
        auto& c = Container();
        c.Install<engine::SignalBusInstaller>();
        c.Bind<Services::RemoteConfig::IRemoteConfigService>().FromInstance(config);
        c.Bind<engine::IPermissions>().FromInstance(permissions);
        auto* go = engine::GameObject::Create("Microphone");
        microphoneSource = go->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{.playOnAwake = false});
    }
    ~SpeechTestRig() { project.Dispose(); }

    engine::Container& Container() { return *project.GetContainer(); }
    engine::App& app() { return t.app(); }

    // What the one microphone hears from the start of its capture.
    void Hear(std::vector<float> samples, engine::SampleCaptureSource::Settings settings = {}) {
        capture = std::make_shared<engine::SampleCaptureSource>(std::move(samples), kRate, std::move(settings));
        engine::AudioSystem::Of(t.app()).GetMicrophone().SetCaptureSource(capture);
    }

    // Binds the microphone's source, the controller and the analyser as the feature's installer does.
    void BindServices() {
        auto& c = Container();
        c.Bind<engine::AudioSource>()
            .FromWeak(microphoneSource.Weak())
            .WithId(std::string(MicrophoneController::AUDIOSOURCE_MICROPHONE));
        c.Bind<MicrophoneController, IMicrophoneController, engine::ILateTickable, engine::ILateDisposable>()
            .To<MicrophoneController>()
            .AsSingle()
            .NonLazy();
        c.Bind<AudioAnalyzer, engine::IInitializable, engine::ITickable>().To<AudioAnalyzer>().AsSingle().NonLazy();
    }
    void Start() {
        project.Start();
        controller = Container().TryResolve<MicrophoneController>();
        analyzer = Container().TryResolve<AudioAnalyzer>();
    }

    // Starts the capture and steps until it plays.
    void StartCapture() {
        controller->StartRecording().Forget();
        for (int i = 0; i < 30 && !controller->IsActive(); ++i) t.Frame();
    }
};

}  // namespace Game::Care::Speech::Testing
