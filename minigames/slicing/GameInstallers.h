#pragma once
// The slicing scene's installers, each binding its part shared and made when the scene starts. What the scene
// sets on them (cameras, markers, depths, the trail, the intro) is given at construction.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Installer.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/EventSystem.h"
#include "minigames/slicing/ui/Intro.h"


namespace Game::MiniGames::ZuvurOvezu {

class StagesSetConfig;
class StuffItemSpawnPoint;
class StuffItemTargetPoint;

struct SpawningSettings {
    engine::Camera* camera = nullptr;
    std::vector<StuffItemSpawnPoint*> spawnPoints;
    std::vector<StuffItemTargetPoint*> targetPoints;
    float deactivationHeight = -8;
    float layerSize = 1.5f;
    float layerMinDepth = 8;
    float layerMaxDepth = 14;
};

// SpawningLayersProvider (its three floats under its ids) and SpawningManager.
class SpawningInstaller final : public engine::Installer {
public:
    explicit SpawningInstaller(SpawningSettings settings) : _settings(std::move(settings)) {}
    void InstallBindings(engine::Container& container) override;

private:
    SpawningSettings _settings;
};

// StagesManager over the stage sets, with one executor per step type.
class StagesInstaller final : public engine::Installer {
public:
    explicit StagesInstaller(std::shared_ptr<StagesSetConfig> stages) : _stages(std::move(stages)) {}
    void InstallBindings(engine::Container& container) override;

private:
    std::shared_ptr<StagesSetConfig> _stages;
};

// UserPointerRaycaster and UserPointerManager (the trail may be absent).
class UserPointerInstaller final : public engine::Installer {
public:
    UserPointerInstaller(engine::Camera* camera, float raycastCameraDistance, engine::TrailRenderer* trail,
                         engine::EventSystem* eventSystem = nullptr)
        : _camera(camera), _raycastCameraDistance(raycastCameraDistance), _pointerTrailRenderer(trail), _eventSystem(eventSystem) {}
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::Camera> _camera;
    float _raycastCameraDistance;
    engine::Ref<engine::TrailRenderer> _pointerTrailRenderer;
    engine::Ref<engine::EventSystem> _eventSystem;
};

class StuffRaycastInstaller final : public engine::Installer {
public:
    StuffRaycastInstaller(engine::Camera* camera, int layerMask) : _raycastCamera(camera), _layerMask(layerMask) {}
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::Camera> _raycastCamera;
    int _layerMask;
};

// SlicingManager, then the common, danger and special slicers (each declaring its signals).
class SlicingInstaller final : public engine::Installer {
public:
    explicit SlicingInstaller(engine::Camera* camera) : _camera(camera) {}
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::Camera> _camera;
};

// The start value is an int bound under INITIAL_HIT_POINTS when a loader gives one, else the scene's;
// either is clamped to 1..3.
class HitPointsInstaller final : public engine::Installer {
public:
    static constexpr const char* INITIAL_HIT_POINTS = "ZUVUR_OVEZU/INITIAL_HIT_POINTS";
    explicit HitPointsInstaller(int initialHitPoints = 3) : _initialHitPoints(initialHitPoints) {}
    void InstallBindings(engine::Container& container) override;
    static int StartValue(int sceneValue, int injected);

private:
    int _initialHitPoints;
};

class PropertiesImpactInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

class AnalyticsInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

class GameDirectorInstaller final : public engine::Installer {
public:
    explicit GameDirectorInstaller(UI::Scenes::ZuvurOvezu::Intro* intro) : _introPresenter(intro) {}
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<UI::Scenes::ZuvurOvezu::Intro> _introPresenter;
};

}  // namespace Game::MiniGames::ZuvurOvezu
