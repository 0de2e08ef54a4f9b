#pragma once
// A game's first-run tutorial: the game's manager counts its own progress and, at the goal, ends the run
// straight on the reward screen. Initialize and Dispose follow the scene's objects, so the manager
// subscribes to the game's progress events once they exist.
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames {

class IMiniGameManager;
class IMiniGameModalProcessor;

class TutorialManagerBase : public engine::IInitializable, public engine::IDisposable {
public:
    void Inject(engine::Injector& in);

    // Pauses the run and raises the reward screen with no interstitial before it; the one that ends a
    // run is tried when the player leaves the screen.
    void ShowRewardScreen();

protected:
    std::shared_ptr<IMiniGameModalProcessor> _modalProcessor;
    std::shared_ptr<IMiniGameManager> _miniGameManager;
};

}  // namespace Game::MiniGames
