#pragma once
// Shows a new player how to bridge a gap: a hand taps over the play area until the first press, then shows
// a press held down. While it is held the first strap may grow only to the gap less the strap's offset,
// so the first plank lands well; when the strap gets there the hand lets go and fades.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class Container;
class Image;
class RectTransform;
}  // namespace engine
namespace Game::MiniGames::Plank::Behaviours {
class PressablePanel;
}
namespace Game::MiniGames::Plank::Managers {
class PlankGameplayManager;
class StrapController;
}  // namespace Game::MiniGames::Plank::Managers

namespace Game::Tutorial::MiniGames {

class PlankTutorialManager final : public engine::IInitializable,
                                   public engine::ITickable,
                                   public engine::ILateDisposable {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void LateDispose() override;

    bool IsStarted() const { return _isStartTutorial; }
    bool IsFinished() const { return _isFinishTutorial; }
    float LimiteSize() const { return _limiteSize; }

private:
    void RunTouchLoop();
    void HandlePanelDown();
    void HandlePlank();
    // Caps the current strap once there is one to cap; true once it is capped.
    bool LimitStrap();
    void Finish();

    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<engine::RectTransform> _handRectTransform;
    std::shared_ptr<Game::MiniGames::Plank::Managers::PlankGameplayManager> _plankGameplayManager;
    std::shared_ptr<Game::MiniGames::Plank::Managers::StrapController> _strapController;
    engine::Ref<Game::MiniGames::Plank::Behaviours::PressablePanel> _pressablePanel;
    engine::SequenceHandle _currentTweenSequence;
    bool _isFinishTutorial = false;
    bool _isStartTutorial = false;
    bool _isLimited = false;
    bool _listeningToPanel = false;
    float _limiteSize = 0;
};

// Into the plank scene while the game runs as the player's first: the hand over the touch panel and its
// manager. Later runs have no hint.
void InstallPlankTutorial(engine::Container& plankScene);

}  // namespace Game::Tutorial::MiniGames
