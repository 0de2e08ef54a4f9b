#pragma once
// The running capture: the first microphone, 50 s at a time into the bound source's clip, started again
// each time the clip is full. The source starts playing once the capture has a lead on it, so what it
// plays, and what the analyser reads back, is always captured sound. The capture pauses while the app
// is in the background and resumes when it comes back.
#include <memory>
#include <string>
#include <string_view>

#include "care/speech/IMicrophoneController.h"
#include "engine/core/Callbacks.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/Injector.h"

namespace engine {
class App;
class IPermissions;
}

namespace Game::Care::Speech {

class MicrophoneController final : public IMicrophoneController,
                                   public engine::ILateTickable,
                                   public engine::ILateDisposable {
public:
    static constexpr std::string_view AUDIOSOURCE_MICROPHONE = "AUDIOSOURCE_MICROPHONE";
    static constexpr int kCaptureSeconds = 50;
    static constexpr int kMinFrequency = 100;
    // Played this far behind the writer (seconds), so that the playhead never reaches unwritten samples
    // when the device delivers in bursts.
    static constexpr float kPlaybackLagSeconds = 0.1f;

    MicrophoneController() = default;
    ~MicrophoneController() override;

    void Inject(engine::Injector& in);

    engine::Ref<engine::AudioSource> AudioInstance() const override { return _instance; }
    int Frequency() const override { return _frequency; }
    engine::Task<> StartRecording() override;
    void StopRecording() override;

    void LateTick() override;
    void LateDispose() override;

    bool IsActive() const { return _isActive; }
    const std::string& Device() const { return _device; }
    // The rate a device with these caps records at; 0 and 0 mean any.
    static int ChooseFrequency(int wanted, int minFrequency, int maxFrequency);

private:
    engine::Task<> Restart();
    void HandleFocus(bool focused);
    void HandlePause(bool paused);
    void Suspend();
    void Resume();

    engine::Ref<engine::AudioSource> _instance;
    std::shared_ptr<engine::IPermissions> _permissions;
    int _audioSampleRate = 44100;
    int _frequency = 16000;
    bool _isActive = false;
    std::string _device;
    bool _restarting = false;
    bool _suspended = false;  // stopped for the background; restarted on return
    bool _disposed = false;
    engine::App* _app = nullptr;  // outlives the scene
    engine::Callbacks<bool>::Id _focusListener = 0;
    engine::Callbacks<bool>::Id _pauseListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Care::Speech
