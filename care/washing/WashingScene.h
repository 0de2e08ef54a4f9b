#pragma once
// The washing context scene's own content: the camera it washes through, the foam over the pet's face
// and the soap strip. The squeezing and the washing installers come from the scene's builder.
#include "care/washing/FoamView.h"
#include "engine/core/Object.h"
#include "engine/scenes/SceneRegistry.h"

namespace Game::Care::Washing {

class WashingUI;

class WashingScene {
public:
    static constexpr const char* kCameraId = "WashingCamera";
    // Foam bubbles this far apart, over a disc of this radius round the nose.
    static constexpr float kBubbleSpacing = 0.7f;
    static constexpr float kFoamRadius = 5.5f;
    // The nose sits low on the face: the foam stops at the chin.
    static constexpr float kFoamBelowNose = 3.5f;
    static constexpr int kStripSortingOrder = 6;
    static constexpr float kStripPlaneDistance = 10.0f;

    // Binds the camera that shows the pet under kCameraId: the home camera, already orthographic and
    // facing the pet; logs and binds nothing without one.
    static void BindCamera(engine::SceneBuildContext& context);
    // The bubbles (inactive until lathered) and one particle system per soap, at the world origin
    // until the foam finds the nose.
    static engine::Ref<FoamView> CreateFoam();
    // The strip's camera and canvas with the soap strip on it; null without a washing camera.
    static WashingUI* CreateStrip(engine::SceneBuildContext& context);
};

}  // namespace Game::Care::Washing
