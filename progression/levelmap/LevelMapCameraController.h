/*
 * Holds the map camera on fixed x and y and turns a scroll position into its z. A scroll of 0
 * gives the start position and 1 the finish. UpdatePosition takes the scroll value, and PositionZ
 * reports the z held here.
 */
#pragma once
// The map's orthographic camera, moved along the map by the vertical scroll view. It starts near the
// player's level and keeps the map's designed width on any screen.
#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "progression/levelmap/LevelMapPoints.h"

#include "engine/render/Camera.h"
#include "engine/ui/ScrollRect.h"
namespace Game::Services::Experience {
class IExperienceService;
}

namespace Game::LevelMap {

class LevelMapCameraController final : public engine::Component {
public:
    static constexpr const char* ScrollRectId = "levelMapScrollRect";
    // The two ends are 24 units apart, so a scroll of 0.25 stands for -15.5 + 6 = -9.5.
    static constexpr float StartCameraPosition = -15.5f;
    static constexpr float FinishCameraPosition = 8.5f;
    static constexpr float StartCameraPositionX = -0.12f;
    static constexpr float StartCameraPositionY = 5.75f;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void UpdatePosition(engine::Vector2 scrollPosition);
    float PositionZ() const { return _positionZ; }

private:
    engine::Vector2 _defaultResolution{720, 1280};
    engine::Ref<engine::ScrollRect> _scrollRect;
    std::shared_ptr<const LevelMapPoints> _tumboPoints;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    engine::Ref<engine::Camera> _mainCamera;
    float _initialSize = 0;
    // Width over height, 0.5625. On a screen of aspect 0.75 an orthographic size of 4 becomes 4 *
    // 0.5625 / 0.75 = 3, which keeps the visible width.
    float _targetAspect = 720.0f / 1280.0f;
    float _positionZ = StartCameraPosition;
    float _distance = 0;
    engine::Callbacks<engine::Vector2>::Id _subscription = 0;
    bool _subscribed = false;
};

}  // namespace Game::LevelMap
