#pragma once
// The snake's first-run goal: once the score reaches it, the run ends on the reward screen a second
// later.
#include <cstdint>
#include <memory>

#include "contracts/minigames/framework/MiniGameType.h"
#include "minigames/framework/tutorial/TutorialManagerBase.h"

namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
}

namespace Game::MiniGames::Snake {

class TutorialSnakeScoreManager final : public TutorialManagerBase {
public:
    static constexpr Services::MiniGames::MiniGameType GameType = Services::MiniGames::MiniGameType::Snake;
    static constexpr const char* TUTORIAL_SNAKE_SCORE = "TUTORIAL_SNAKE_SCORE";
    static constexpr int REWARD_DELAY_MS = 1000;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;
    void HandleEntersIncreased(std::int32_t score);
    std::int32_t Goal() const { return _tutorialScore; }

private:
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _miniGameProgressManager;
    std::int32_t _tutorialScore = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Game::MiniGames::Snake
