#pragma once
// Composes the plank scene, in this order: the touch panel; the need impact, the framework's accumulators,
// score and session (unless a restart handed the accumulators over) and the plank progress; the sounds,
// the display and the camera; the pet and the strap settings; the companions; the straps; the towers; the
// judge; the gap bands; the gameplay; the sequences; the state machine; and the first-run goal.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "engine/di/Installer.h"

namespace engine {
class GameObject;
}

namespace Game::MiniGames::Plank::Behaviours {
class CameraController;
class MainCharacterController;
class PlankAudioManager;
class PlankUI;
class PressablePanel;
namespace Buildings {
class Building;
}
}  // namespace Game::MiniGames::Plank::Behaviours

namespace Game::MiniGames::Plank::Installers {

struct PlankSceneObjects {
    engine::Prefab _strap;
    engine::GameObject* _tumbo = nullptr;
    Behaviours::Buildings::Building* _firstBuilding = nullptr;
    engine::Prefab _boxSetUp;
    Behaviours::CameraController* _cameraController = nullptr;
    Behaviours::MainCharacterController* mainCharacterController = nullptr;
    Behaviours::PlankUI* _plankUI = nullptr;
    Behaviours::PlankAudioManager* _audioManager = nullptr;
    Behaviours::PressablePanel* _pressablePanel = nullptr;
    engine::Vector3 _strapStartPosition;
    std::int32_t buildingTypesCount = 4;
    std::int32_t characterTypesCount = 4;
    float _speedExtrudeStap = 0.2f;
};

class PlankInstaller final : public engine::Installer {
public:
    explicit PlankInstaller(PlankSceneObjects objects);

    void InstallBindings(engine::Container& container) override;

private:
    engine::Prefab _strap;
    engine::Ref<engine::GameObject> _tumbo;
    engine::Ref<Behaviours::Buildings::Building> _firstBuilding;
    engine::Prefab _boxSetUp;
    engine::Ref<Behaviours::CameraController> _cameraController;
    engine::Ref<Behaviours::MainCharacterController> mainCharacterController;
    engine::Ref<Behaviours::PlankUI> _plankUI;
    engine::Ref<Behaviours::PlankAudioManager> _audioManager;
    engine::Ref<Behaviours::PressablePanel> _pressablePanel;
    engine::Vector3 _strapStartPosition;
    std::int32_t buildingTypesCount;
    std::int32_t characterTypesCount;
    float _speedExtrudeStap;
};

}  // namespace Game::MiniGames::Plank::Installers
