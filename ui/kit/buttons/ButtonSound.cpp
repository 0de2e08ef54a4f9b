/*
 * Borrows an audio source from the service in Start, plays it from a click listener and hands it
 * back in OnDestroy.
 */
#include "ui/kit/buttons/ButtonSound.h"

#include <cmath>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "foundation/engine/audio/IAudioService.h"

namespace UI::Kit::Buttons {

void ButtonSound::Inject(engine::Injector& in) {
    in.TryResolve(_audioService);
}

void ButtonSound::Start() {
    engine::Button* button = GetComponent<engine::Button>();
    _targetButton = button;
    if (button)
        _clickId = button->OnClick().Add([this] {
            // Looked up at the click, since the source is assigned after this listener is added.
            if (engine::AudioSource* source = _clickSource.Get()) source->Play();
        });
    if (_audioService && !_buttonSoundSourceId.empty())
        _clickSource = _audioService->GetSource(_buttonSoundSourceId);
}

void ButtonSound::OnDestroy() {
    if (engine::Button* button = _targetButton.Get()) button->OnClick().Remove(_clickId);
    engine::AudioSource* source = _clickSource.Get();
    if (!source || !_audioService) return;
    const bool playing = source->IsPlaying() && source->GetClip();
    // The clip's whole length, rounded up, however much has already played: 0.5 s waits 500 ms. A
    // silent source waits 0.
    const int ms = playing ? static_cast<int>(std::ceil(source->GetClip()->Length() * 1000)) : 0;
    // Outlives the button: the click may still be sounding.
    engine::Routines::Run([service = _audioService, held = _clickSource, ms]() -> engine::Task<> {
        if (ms > 0) co_await engine::DelayMs(ms);
        // Works on the captured service and source, not on the component, which is being destroyed
        // when this routine starts.
        service->ReleaseSource(held);
    }).Forget();
}

}  // namespace UI::Kit::Buttons
