/*
 * Hands the stored texture to the camera once, in Awake, so SetRenderTexture has to be called
 * before that.
 */
#include "ui/kit/layout/CameraRenderTextureAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace UI::Kit::Layout {

void CameraRenderTextureAdjuster::Awake() {
    if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->SetTargetTexture(_renderTexture);
}

}  // namespace UI::Kit::Layout
