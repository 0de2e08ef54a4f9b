/*
 * Keeps one microphone capture running into the bound audio source and brings it back when it ends
 * by itself. StartRecording checks permission and device, starts the capture and waits for its
 * lead; only then does it set _isActive and start playback. While _isActive is set, LateTick takes
 * an ended recording for a full clip and calls Restart, which goes through StartRecording again.
 * Focus and pause events use StopRecording and Restart too. Inject must run first, since it
 * supplies the source and the app.
 */
#include "care/speech/MicrophoneController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/async/Delay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/IPermissions.h"

namespace Game::Care::Speech {

MicrophoneController::~MicrophoneController() {
    *_alive = false;
    // Both listeners hold a bare this, so they must be gone before the object is. _app is null
    // when Inject never ran.
    if (_app) {
        _app->OnFocusChanged.Remove(_focusListener);
        _app->OnPause.Remove(_pauseListener);
    }
}

void MicrophoneController::Inject(engine::Injector& in) {
    std::shared_ptr<engine::AudioSource> source;
    in.ResolveId(source, AUDIOSOURCE_MICROPHONE);
    _instance = engine::Ref<engine::AudioSource>(source);
    in.TryResolve(_permissions);
    _app = &engine::App::Current();
    _focusListener = _app->OnFocusChanged.Add([this](bool focused) { HandleFocus(focused); });
    _pauseListener = _app->OnPause.Add([this](bool paused) { HandlePause(paused); });
}

int MicrophoneController::ChooseFrequency(int wanted, int minFrequency, int maxFrequency) {
    // A device that takes any rate reports 0 and 0; raising those to the floor would record at 100 Hz.
    if (minFrequency <= 0 && maxFrequency <= 0) return wanted;
    minFrequency = std::max(minFrequency, kMinFrequency);
    maxFrequency = std::max(maxFrequency, kMinFrequency);
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow: caps of 8000 and 0 become 8000 and 100, then 8000 and 8000.
    return std::clamp(wanted, minFrequency, std::max(minFrequency, maxFrequency));
}

engine::Task<> MicrophoneController::StartRecording() {
    // The coroutine's own copy of the flag outlives the controller, so it can be read after the
    // wait even if the controller is gone.
    const auto alive = _alive;
    auto& microphone = engine::AudioSystem::Current().GetMicrophone();
    if (_permissions && !_permissions->HasMicrophone())
        throw MicrophoneUnavailable("the microphone is not granted");
    const auto devices = microphone.Devices();
    if (devices.empty()) throw MicrophoneUnavailable("there is no microphone device");
    auto* source = _instance.Get();
    if (!source) throw std::runtime_error("the microphone's audio source is gone");
    _device = devices.front();
    int minFrequency = 0;
    int maxFrequency = 0;
    microphone.GetDeviceCaps(_device, minFrequency, maxFrequency);
    _frequency = ChooseFrequency(_audioSampleRate, minFrequency, maxFrequency);
    auto clip = microphone.Start(_device, false, kCaptureSeconds, _frequency);
    if (!clip) throw std::runtime_error("the microphone \"" + _device + "\" did not start");
    source->SetClip(clip);
    const std::string device = _device;
    // At 44100 Hz the lead is 4410 samples.
    const int lead = std::max(1, static_cast<int>(static_cast<float>(_frequency) * kPlaybackLagSeconds));
    // Touches no member, as it is polled after this call has suspended. A recording that ends
    // early also ends the wait, which would otherwise never finish.
    auto captured = [&microphone, device, lead] {
        return !microphone.IsRecording(device) || microphone.GetPosition(device) >= lead;
    };
    co_await engine::WaitUntil(captured);
    // *alive is tested first: the members after it may be read only while the controller exists.
    if (!*alive || _disposed || !microphone.IsRecording(device)) co_return;
    _isActive = true;
    if (auto* playing = _instance.Get()) playing->Play();
}

engine::Task<> MicrophoneController::Restart() {
    const auto alive = _alive;
    // Keeps LateTick and Resume from starting a second capture while this one waits for its lead.
    _restarting = true;
    try {
        co_await StartRecording();
    } catch (const std::exception& e) {
        if (!*alive) co_return;
        // Once, not every frame: the capture stays off until something starts it again.
        _isActive = false;
        engine::Log::Error("the microphone could not start again ({}); listening is off", e.what());
    }
    if (*alive) _restarting = false;
}

void MicrophoneController::StopRecording() {
    if (!_isActive) return;
    // Cleared before the capture ends, so that LateTick does not take the stop for a full clip.
    _isActive = false;
    if (auto* source = _instance.Get()) source->Stop();
    engine::AudioSystem::Current().GetMicrophone().End(_device);
}

void MicrophoneController::LateTick() {
    if (!_isActive || _restarting) return;
    if (engine::AudioSystem::Current().GetMicrophone().IsRecording(_device)) return;
    Restart().Forget();
}

void MicrophoneController::LateDispose() {
    _disposed = true;
    _suspended = false;
    StopRecording();
}

void MicrophoneController::HandleFocus(bool focused) {
    if (!focused)
        Suspend();
    else if (!_app->IsPaused())
        Resume();
}

void MicrophoneController::HandlePause(bool paused) {
    if (paused)
        Suspend();
    else if (_app->HasFocus())
        Resume();
}

void MicrophoneController::Suspend() {
    // Only a running capture is marked for resuming. When focus loss and pause both arrive, the
    // second finds it stopped and leaves the mark as it is.
    if (!_isActive) return;
    StopRecording();
    _suspended = true;
}

void MicrophoneController::Resume() {
    if (!_suspended || _disposed || _restarting) return;
    _suspended = false;
    Restart().Forget();
}

}  // namespace Game::Care::Speech
