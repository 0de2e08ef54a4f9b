/*
 * Passes the stored camera and distance to the canvas on the same object, once, in Awake, so a
 * later Setup changes the stored values but not the canvas.
 */
#include "ui/kit/layout/UICameraBinder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace UI::Kit::Layout {

void UICameraBinder::Setup(engine::Camera* camera, float planeDistance) {
    _camera = camera;
    _planeDistance = planeDistance;
}

void UICameraBinder::Awake() {
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(_camera.Get());
    canvas->SetPlaneDistance(_planeDistance);
}

}  // namespace UI::Kit::Layout
