#pragma once
// The soap strip's camera. The home camera, orthographic and facing the pet, goes on drawing the pet
// while washing; the strip has a camera of its own that looks at the same view from behind the pet and
// draws nothing of the world: the strip's cells are laid out in that mirrored frame, where a cell's x
// negated is the x of the face point it covers.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace Game::Care::Washing {

class WashingSceneCamera final : public engine::Component {
public:
    // How far the strip camera stands behind the pet.
    static constexpr float kStripCameraDistance = 40.0f;

    // Without a camera to follow the strip camera stays put.
    void Setup(engine::Camera* washingCamera);
    engine::Camera* StripCamera() const;

    void Awake() override;
    void LateUpdate() override;

private:
    // Made at once, so the strip's canvas can bind it while the scene is still being built.
    void EnsureCamera();
    void Follow();

    engine::Ref<engine::Camera> _washingCamera;
    engine::Ref<engine::Camera> _stripCamera;
};

}  // namespace Game::Care::Washing
