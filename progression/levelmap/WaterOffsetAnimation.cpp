/*
 * Scrolls the texture of the renderer's material by speed times direction times frame time, so the
 * drift does not depend on the frame rate; without a renderer Update does nothing.
 */
#include "progression/levelmap/WaterOffsetAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Game::LevelMap {

void WaterOffsetAnimation::Start() {
    if (auto* renderer = GetGameObject()->GetComponent<engine::Renderer>()) _waterMaterial = renderer->GetMaterial();
}

void WaterOffsetAnimation::Update() {
    if (!_waterMaterial) return;
    const float dt = engine::Time::DeltaTime();
    _offsetX += offsetSpeed * offsetDirection.x * dt;
    _offsetY += offsetSpeed * offsetDirection.y * dt;
    _waterMaterial->SetMainTextureOffset({_offsetX, _offsetY});
}

}  // namespace Game::LevelMap
