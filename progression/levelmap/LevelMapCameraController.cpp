/*
 * Moves the map camera along z with the scroll view and fits its size to the screen. Awake
 * subscribes to scrolling and computes the travel distance, which Start needs to place the camera
 * at the player's level. Both scrolling and Start write _positionZ, and LateUpdate applies it each
 * frame.
 */
#include "progression/levelmap/LevelMapCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
#include "pet/experience/IExperienceService.h"

namespace Game::LevelMap {

void LevelMapCameraController::Inject(engine::Injector& in) {
    std::shared_ptr<engine::ScrollRect> scroll;
    if (in.TryResolveId(scroll, ScrollRectId)) _scrollRect = scroll.get();
    in.TryResolveId(_tumboPoints, LevelMapPoints::Id);
    in.TryResolve(_experienceService);
}

void LevelMapCameraController::Awake() {
    _mainCamera = GetGameObject()->GetComponent<engine::Camera>();
    if (engine::ScrollRect* scroll = _scrollRect.Get()) {
        _subscription = scroll->OnValueChanged().Add([this](engine::Vector2 p) { UpdatePosition(p); });
        _subscribed = true;
    }
    _distance = FinishCameraPosition - StartCameraPosition;
}

void LevelMapCameraController::Start() {
    engine::Camera* camera = _mainCamera.Get();
    if (camera) {
        _initialSize = camera->GetOrthographicSize();
        _targetAspect = _defaultResolution.x / _defaultResolution.y;
        // A camera that draws nowhere (a minimised window) has no aspect to fit; it keeps its size.
        const engine::Rect pixels = camera->GetPixelRect();
        // Size times aspect stays constant, so the visible width is the same on every screen: half
        // the target aspect doubles the size.
        const float aspect = camera->GetAspect();
        if (pixels.width > 0 && pixels.height > 0 && aspect > 0)
            camera->SetOrthographicSize(_initialSize * _targetAspect / aspect);
    }
    // Below level 6, without the service or with no point for the level, the position keeps its
    // initial value.
    const int level = _experienceService ? _experienceService->Level() : 0;
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (level >= 20) {
        _positionZ = FinishCameraPosition;
        // Matches the scroll view to the camera: UpdatePosition turns 1 into the distance plus the
        // start, which is the finish position.
        if (scroll) scroll->SetVerticalNormalizedPosition(1);
    } else if (level >= 6 && _tumboPoints) {
        if (const auto point = _tumboPoints->OfLevel(level)) {
            _positionZ = point->z - StartCameraPositionY;
            // The inverse of UpdatePosition, so the scroll callback gives back the same z, as long
            // as the scroll view keeps the value.
            if (scroll) scroll->SetVerticalNormalizedPosition((_positionZ - StartCameraPosition) / _distance);
        }
    }
}

void LevelMapCameraController::UpdatePosition(engine::Vector2 scrollPosition) {
    _positionZ = scrollPosition.y * _distance + StartCameraPosition;
}

void LevelMapCameraController::LateUpdate() {
    // Rewrites all three coordinates each frame, so a position set elsewhere doesn't last; change
    // _positionZ to move the camera.
    GetTransform()->SetLocalPosition({StartCameraPositionX, StartCameraPositionY, _positionZ});
}

void LevelMapCameraController::OnDestroy() {
    if (engine::ScrollRect* scroll = _scrollRect.Get(); scroll && _subscribed) scroll->OnValueChanged().Remove(_subscription);
    _subscribed = false;
}

}  // namespace Game::LevelMap
