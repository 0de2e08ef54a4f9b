#pragma once
// A tiling pattern that scrolls across its raw image, keeping its aspect on any screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {
class RawImage;
}

namespace UI::Kit::Animations {

class PatternOffsetAnimation final : public engine::Component {
public:
    void Setup(engine::RawImage* pattern, engine::Vector2 direction = {1, 1}, float speed = 0.4f,
               float patternSize = 3);

    void Start() override;
    void Update() override;

private:
    engine::Vector2 _offsetDirection{1, 1};
    float _offsetSpeed = 0.4f;
    float _patternSize = 3;
    engine::Ref<engine::RawImage> _patternRawImage;
};

}  // namespace UI::Kit::Animations
