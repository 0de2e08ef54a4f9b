#pragma once
// Redraws its camera's finished image through `material` while enabled.
#include <memory>

#include "engine/core/Component.h"
#include "ui/effects/CameraPass.h"

namespace engine {
class Material;
}

namespace UI::Effects {

class SimpleFilter : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;

    void OnEnable() override;
    void OnDisable() override;

private:
    CameraPass _pass;
};

}  // namespace UI::Effects
