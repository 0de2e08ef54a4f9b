#pragma once
// Each time it is enabled the image fades in while sliding from an offset to where it is.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {
class Image;
}

namespace UI::Kit::Animations {

class SlideInAppearanceImage final : public engine::Component {
public:
    void Setup(engine::Vector2 initialOffset, float duration = 0.2f);

    void Awake() override;
    void OnEnable() override;

private:
    float _duration = 0.2f;
    engine::Vector2 _initialOffset;
    engine::Ref<engine::Image> _image;
};

}  // namespace UI::Kit::Animations
