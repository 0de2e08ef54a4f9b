#pragma once
// Plays a configured sound on every click of its object's button. Without a configured source it plays
// nothing. A sound still playing when the button goes is released once it has finished.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace Services::Audio {
class IAudioService;
}

namespace UI::Kit::Buttons {

class ButtonSound final : public engine::Component {
public:
    void SetSourceId(std::string id) { _buttonSoundSourceId = std::move(id); }
    engine::AudioSource* ClickSource() const { return _clickSource.Get(); }

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string _buttonSoundSourceId;
    std::shared_ptr<Services::Audio::IAudioService> _audioService;
    engine::Ref<engine::Button> _targetButton;
    engine::Ref<engine::AudioSource> _clickSource;
    engine::Callbacks<>::Id _clickId = 0;
};

}  // namespace UI::Kit::Buttons
