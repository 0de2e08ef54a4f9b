/*
 * Holds an on/off state, its look and its sounds, and lets other code listen for clicks or set the
 * state itself. The button, the default state and the sound ids have to be set before Awake, which
 * reads them once. Sprites, colours, type and the sound switch are read at each change and may be
 * replaced later.
 */
#pragma once
// A two-state switch on a button: a click flips it, tells the listeners, then shows (and sounds) whatever
// state it ends in, since a listener may set it back. Unavailable, it ignores clicks entirely.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "contracts/foundation/utils/events/ListenerList.h"
#include "ui/kit/buttons/SwitchVariants.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Services::Audio {
class IAudioService;
}

namespace UI::Kit::Buttons {

class ToggleButton final : public engine::Component {
public:
    using ClickListener = Utils::Events::Listener<bool>;

    // Without this call Awake takes the button on the same object. The click id belongs to the
    // button held at Awake, and OnDestroy removes it from the one held then, so keep the same
    // button in between.
    void SetButton(engine::Button* button);
    void SetSpriteTarget(engine::Image* target);
    void SetType(SwitchVariants type) { _type = type; }
    void SetSprites(std::shared_ptr<engine::Sprite> on, std::shared_ptr<engine::Sprite> off);
    void SetColors(engine::Color on, engine::Color off);
    void SetSounds(bool hasSounds, std::string onSourceId, std::string offSourceId);
    void SetIsOnByDefault(bool on) { _isOnByDefault = on; }

    void AddListener(ClickListener listener) { _clickAction.Add(std::move(listener)); }
    void RemoveListener(const ClickListener& listener) { _clickAction.Remove(listener); }
    void RemoveListeners() { _clickAction = Utils::Events::ListenerList<bool>(); }
    // State and visuals only: no sound, no listener.
    void SetState(bool isOn);
    // Blocks clicks alone: SetState still works, and the visuals do not change.
    void SetAvailability(bool available) { _isAvailable = available; }
    bool IsOn() const { return _isOn; }
    bool IsAvailable() const { return _isAvailable; }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    void ApplyStatus(bool isOn);
    void ApplyVisuals(bool isOn);

    engine::Ref<engine::Button> _button;
    // With no target the state, the listeners and the sounds still work; there is just nothing to
    // draw on.
    engine::Ref<engine::Image> _spriteTarget;
    SwitchVariants _type = SwitchVariants::Sprite;
    std::shared_ptr<engine::Sprite> _onStateSprite, _offStateSprite;
    // Both start white, so a Color toggle looks the same in either state until SetColors is
    // called.
    engine::Color _onColor = engine::Color::White(), _offColor = engine::Color::White();
    bool _hasSounds = false;
    std::string _onSoundSourceId, _offSoundSourceId;
    bool _isOnByDefault = false;
    std::shared_ptr<Services::Audio::IAudioService> _audioService;
    engine::Ref<engine::AudioSource> _onAudioSource, _offAudioSource;
    Utils::Events::ListenerList<bool> _clickAction;
    engine::Callbacks<>::Id _clickId = 0;
    // Overwritten with _isOnByDefault in Awake, so a SetState made earlier does not last.
    bool _isOn = false;
    bool _isAvailable = true;
};

}  // namespace UI::Kit::Buttons
