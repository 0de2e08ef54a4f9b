#pragma once
// The splash's pointing hand: it bobs up and down on a sine of the time since the app started, so it
// keeps its phase however late the splash was built.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace UI::Scenes::Bootstrap {

class SplashScreenFloatingHand final : public engine::Component {
public:
    float _amplitude = 30;  // reference units
    float _speed = 1;       // radians per second

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace UI::Scenes::Bootstrap
