#pragma once
// Shows a new player the garden: after a while without a touch a hand taps on the pot that most needs
// the player, until the player has been shown it, or has tended plants, a configured number of times.
// The count and the idle time live with the scene, so each visit starts again from nothing.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "engine/render/Camera.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Container;
}
namespace Services::Input {
class IInputService;
class InputPointer;
}  // namespace Services::Input
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::MiniGames::Garden {
class GardenGamePlayManager;
class GardenPlantBehaviour;
struct GardenPlants;
}  // namespace Game::MiniGames::Garden

namespace Game::Tutorial::Garden {

class GardenTutorialManager final : public engine::IInitializable,
                                    public engine::ITickable,
                                    public engine::ILateDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void LateDispose() override;

    bool IsShowing() const { return _isShowing; }
    bool IsEnded() const { return _isEndTutorial; }
    int Counter() const { return _counter; }

    // The pot a hint points at: of the unfertilised plants, the one furthest along its stages (a dead one
    // before a ripe one), the first of equals; none when every plant has its fertiliser.
    static MiniGames::Garden::GardenPlantBehaviour* PlantToShow(const MiniGames::Garden::GardenPlants& plants);

private:
    void ShowHint();
    void Hide();
    void HandlePointerDown(::Services::Input::InputPointer pointer);
    void HandleUserInteracted();

    std::shared_ptr<::Services::Input::IInputService> _inputService;
    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<engine::Camera> _gameplayCamera;
    engine::Ref<engine::Camera> _uiCamera;
    std::shared_ptr<MiniGames::Garden::GardenPlants> _plants;
    engine::Ref<engine::RectTransform> _container;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<MiniGames::Garden::GardenGamePlayManager> _gardenGamePlayManager;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    engine::SequenceHandle _currentTweenSequence;
    float _currentDelta = 3;
    float _secondDelta = 5;
    int _activeIntaraction = 4;
    float _counterTime = 0;
    int _counter = 0;
    bool _isShowing = false;
    bool _isEndTutorial = false;
    bool _listening = false;
};

// Into the garden scene while the garden is still to learn.
void InstallGardenTutorial(engine::Container& gardenScene);

}  // namespace Game::Tutorial::Garden
