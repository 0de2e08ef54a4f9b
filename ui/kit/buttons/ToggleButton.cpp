/*
 * Flips a state on each accepted click and shows it on an image by sprite or colour. Awake takes
 * the starting state, subscribes to the button and fetches the sound sources; OnDestroy
 * unsubscribes. ApplyStatus adds the sound to ApplyVisuals, which SetState calls directly to stay
 * silent.
 */
#include "ui/kit/buttons/ToggleButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/di/Injector.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/engine/audio/IAudioService.h"

namespace UI::Kit::Buttons {

namespace {
constexpr float kColorDuration = 0.1f;
}

void ToggleButton::SetButton(engine::Button* button) {
    _button = button;
}

void ToggleButton::SetSpriteTarget(engine::Image* target) {
    _spriteTarget = target;
}

// Stored without touching the image; the new pair shows at the next click or SetState.
void ToggleButton::SetSprites(std::shared_ptr<engine::Sprite> on, std::shared_ptr<engine::Sprite> off) {
    _onStateSprite = std::move(on);
    _offStateSprite = std::move(off);
}

void ToggleButton::SetColors(engine::Color on, engine::Color off) {
    _onColor = on;
    _offColor = off;
}

void ToggleButton::SetSounds(bool hasSounds, std::string onSourceId, std::string offSourceId) {
    _hasSounds = hasSounds;
    _onSoundSourceId = std::move(onSourceId);
    _offSoundSourceId = std::move(offSourceId);
}

void ToggleButton::Inject(engine::Injector& in) {
    // The service is optional: without it Awake fetches no sources and clicks make no sound.
    in.TryResolve(_audioService);
}

void ToggleButton::Awake() {
    if (!_button.Get()) _button = GetComponent<engine::Button>();
    // Sets the state alone; the image keeps what it was built with until the first click or
    // SetState.
    _isOn = _isOnByDefault;
    if (engine::Button* button = _button.Get()) _clickId = button->OnClick().Add([this] { OnClick(); });
    if (_audioService) {
        if (!_onSoundSourceId.empty()) _onAudioSource = _audioService->GetSource(_onSoundSourceId);
        if (!_offSoundSourceId.empty()) _offAudioSource = _audioService->GetSource(_offSoundSourceId);
    }
}

void ToggleButton::OnDestroy() {
    if (engine::Button* button = _button.Get()) button->OnClick().Remove(_clickId);
}

void ToggleButton::OnClick() {
    if (!_isAvailable) return;
    _isOn = !_isOn;
    _clickAction.Invoke(_isOn);
    // Reads the field again: if a listener answers a switch to on with SetState(false), the off
    // sound and the off visuals follow.
    ApplyStatus(_isOn);
}

void ToggleButton::ApplyStatus(bool isOn) {
    if (_hasSounds)
        if (engine::AudioSource* source = (isOn ? _onAudioSource : _offAudioSource).Get()) source->Play();
    ApplyVisuals(isOn);
}

void ToggleButton::SetState(bool isOn) {
    _isOn = isOn;
    ApplyVisuals(isOn);
}

void ToggleButton::ApplyVisuals(bool isOn) {
    engine::Image* target = _spriteTarget.Get();
    if (!target) return;
    // A sprite changes at once, a colour over 0.1 s.
    if (_type == SwitchVariants::Sprite)
        target->SetSprite(isOn ? _onStateSprite : _offStateSprite);
    else
        engine::Tweens::GraphicColor(target, isOn ? _onColor : _offColor, kColorDuration);
}

}  // namespace UI::Kit::Buttons
