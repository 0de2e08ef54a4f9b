#pragma once
// Scripts the sequences between two touches: the landing (the strap lies down, the pet walks over with
// its file behind it), the crate landing (the pet stops short, the crate frees a companion, the pet jumps
// over it) and the fall (the pet walks to the strap's end and drops), and the pet's appearance.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Injector;
}  // namespace engine
namespace Game::MiniGames::Plank::Behaviours {
class CameraController;
class MainCharacterController;
class PlankAudioManager;
class PlankUI;
}  // namespace Game::MiniGames::Plank::Behaviours

namespace Game::MiniGames::Plank::Managers {

class BuildingsSpawner;
class PlankCompanionManager;
class PlankProgressManager;
class StrapController;

class PlankAnimationManager {
public:
    static constexpr float ANIMATE_STRAP_TIME = 0.5f;
    static constexpr float OFFSET_BOX_SETUP = 6.0f;
    static constexpr int BOX_DISPLAY_DELAY_MS = 200;

    void Inject(engine::Injector& in);

    engine::Task<> SpawnTumboAnimation();
    engine::Task<> RespawnTumbo(engine::Vector3 position);
    engine::Task<> AliveAnimation();
    engine::Task<> AnimationOfDeath();
    engine::Task<> MoveMainCharacter(engine::Vector3 position, bool isRotate, bool isChangeIdle);
    engine::Task<> JumpMainCharacter(engine::Vector3 position);
    engine::Task<> AnimateBoxSetUp();
    engine::Task<> AnimateStrap();
    engine::Vector3 GetPointToMove(engine::Vector3 buildingPosition) const;

private:
    void UpdateDisplay();

    std::shared_ptr<Behaviours::MainCharacterController> _mainCharacterController;
    std::shared_ptr<PlankCompanionManager> _companionManager;
    std::shared_ptr<BuildingsSpawner> _buildingsSpawner;
    std::shared_ptr<StrapController> _strapController;
    std::weak_ptr<engine::GameObject> _tumbo;
    std::shared_ptr<Behaviours::PlankAudioManager> _audioManager;
    std::shared_ptr<PlankProgressManager> _progressManager;
    std::shared_ptr<Behaviours::PlankUI> _plankUI;
    std::shared_ptr<Behaviours::CameraController> _cameraController;
};

}  // namespace Game::MiniGames::Plank::Managers
