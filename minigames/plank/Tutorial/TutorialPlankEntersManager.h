/*
 * Holds the landing count, its target and a liveness token, so that a delayed routine can outlast
 * the object without touching it.
 */
#pragma once
// The first-run goal: after the set number of landings the run ends on the reward screen.
#include <cstdint>
#include <memory>

#include "contracts/minigames/framework/MiniGameType.h"
#include "minigames/framework/tutorial/TutorialManagerBase.h"

namespace Game::MiniGames::Plank::Managers {
class PlankGameplayManager;
}

namespace Game::MiniGames::Plank::Tutorial {

class TutorialPlankEntersManager final : public TutorialManagerBase {
public:
    static constexpr Services::MiniGames::MiniGameType GameType = Services::MiniGames::MiniGameType::Plank;
    static constexpr const char* TUTORIAL_ENTERS_COUNT = "TUTORIAL_ENTERS_COUNT";
    static constexpr int REWARD_DELAY_MS = 500;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;
    void HandleEntersIncreased();

    std::int32_t CurrentEntersCount() const { return _currentEntersCount; }

private:
    std::shared_ptr<Managers::PlankGameplayManager> _plankGameplayManager;
    // Zero until Inject fills it; at zero the very first landing would already meet the target.
    std::int32_t _tutorialEntersCount = 0;
    std::int32_t _currentEntersCount = 0;
    // This is the only strong reference, as routines take weak ones; resetting it or destroying
    // the object expires them all.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // gone once disposed
};

}  // namespace Game::MiniGames::Plank::Tutorial
