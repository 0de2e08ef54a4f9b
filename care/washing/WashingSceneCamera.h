#pragma once
// The washing scene's cameras. The home camera, orthographic and facing the pet, goes on drawing it,
// framed closer on the face while the scene lives. The soap strip has a camera of its own that looks
// at the same view from behind the pet (so it draws nothing of the world): the strip's cells are laid
// out in that mirrored frame, where a cell's x negated is the x of the face point it covers.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}
namespace Services::Screen {
class CameraAdjuster;
}

namespace Game::Care::Washing {

class WashingSceneCamera final : public engine::Component {
public:
    // Half the view height while washing, in units at the pet.
    static constexpr float kWashingSize = 15.0f;
    static constexpr float kFramingSeconds = 0.5f;
    // How far the strip camera stands behind the pet.
    static constexpr float kStripCameraDistance = 40.0f;

    // Both optional: without an adjuster the framing stays; without a camera the strip camera stays put.
    void Setup(engine::Camera* washingCamera, ::Services::Screen::CameraAdjuster* adjuster);
    engine::Camera* StripCamera() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Made at once, so the strip's canvas can bind it while the scene is still being built.
    void EnsureCamera();
    void Follow();

    engine::Ref<engine::Camera> _washingCamera;
    engine::Ref<::Services::Screen::CameraAdjuster> _adjuster;
    engine::Ref<engine::Camera> _stripCamera;
    float _previousSize = 0;
};

}  // namespace Game::Care::Washing
