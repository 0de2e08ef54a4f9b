#pragma once
// Rays turning slowly behind the "good job" text; each time they show they pop in with a bounce.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace UI::Screens::Melting {

class Shine final : public engine::Component {
public:
    static constexpr float TurnSeconds = 20;
    static constexpr float PopSeconds = 1;

    // Rays and sparkles in the kit's colours under `parent`, switched off.
    static Shine* Create(engine::Transform* parent, float size);

    void Awake() override;
    void OnEnable() override;
};

}  // namespace UI::Screens::Melting
