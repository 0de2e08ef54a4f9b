#pragma once
// Fades its camera's image to grey by "_Intensity" (0 colour, 1 grey).
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "ui/effects/CameraPass.h"

namespace engine {
class Material;
}

namespace UI::Effects {

class BlackAndWhitePostRenderer final : public engine::Component {
public:
    static int Intensity();

    void Setup(std::shared_ptr<engine::Material> material, float initialIntensity);
    const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }
    float CurrentIntensity() const;

    void On(float intensity, float duration);
    // A later On keeps the renderer on: only the latest call decides.
    void Off(float duration);
    engine::Task<> UpdateIntensity(float value, float duration);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Material& EnsureMaterial();
    engine::Task<> TurnOff(int call, float duration);

    std::shared_ptr<engine::Material> _material;
    float _initialIntensity = 0;
    int _switchCall = 0;
    CameraPass _pass;
};

}  // namespace UI::Effects
