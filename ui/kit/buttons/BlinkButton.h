#pragma once
// Draws the eye to a button: a glint sweeps across it (its raw image's texture rectangle slides one width
// per cycle) and, if asked, the button pulses. Both loops run for the button's lifetime.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

namespace UI::Kit::Buttons {

class BlinkButton final : public engine::Component {
public:
    struct Settings {
        bool animateScale = false;
        float scaleDuration = 1;
        float scalePostTimeout = 0;
        float scaleValue = 1.1f;
        float blinkDuration = 0.5f;
        float timeout = 1;
        int direction = 1;
    };

    void SetBlink(engine::RawImage* blink);
    void SetSettings(const Settings& settings) { _settings = settings; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::RawImage> _blink;
    Settings _settings;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::SequenceHandle _blinkTween;
    engine::SequenceHandle _scaleTween;
};

}  // namespace UI::Kit::Buttons
