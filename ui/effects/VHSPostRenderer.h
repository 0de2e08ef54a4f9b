#pragma once
// The tape rewind over its camera's image: tear bands scroll with "_OffsetPosY" while the lines wobble
// by "_OffsetDistortion" (300 is calm, 1 the wildest). Off between plays.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "ui/effects/CameraPass.h"

namespace engine {
class Material;
}

namespace UI::Effects {

class VHSPostRenderer final : public engine::Component {
public:
    static int OffsetPosY();
    static int OffsetDistortion();

    void SetMaterial(std::shared_ptr<engine::Material> material);
    const std::shared_ptr<engine::Material>& GetMaterial() const { return _material; }

    // A new play restarts the effect; the one it replaced ends without touching it.
    engine::Task<> Play(float inDuration, float duration, float outDuration);
    // Ends a play at once, calm and switched off.
    void Stop();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Material& EnsureMaterial();
    engine::Task<> Run(int play, float inDuration, float duration, float outDuration);
    engine::Task<> TweenValue(int property, float end, float duration, engine::Ease ease);

    std::shared_ptr<engine::Material> _material;
    int _play = 0;
    CameraPass _pass;
};

}  // namespace UI::Effects
