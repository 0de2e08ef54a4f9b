#pragma once
// The first-run period's goal: at "TUTORIAL_SCORE" points the run ends on the reward screen, half a
// second after the point that reached it.
#include <cstdint>
#include <memory>

#include "contracts/minigames/framework/MiniGameType.h"
#include "engine/core/Cancellation.h"
#include "minigames/framework/tutorial/TutorialManagerBase.h"

namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
}

namespace Game::MiniGames::MusicAndDance::Tutorial {

class TutorialMusicAndDanceScoreManager final : public TutorialManagerBase {
public:
    static constexpr Services::MiniGames::MiniGameType GameType =
        Services::MiniGames::MiniGameType::MusicAndDance;
    static constexpr const char* TUTORIAL_SCORE = "TUTORIAL_SCORE";
    static constexpr int kDelayMs = 500;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Dispose() override;

    std::int32_t Goal() const { return _tutorialPointsCount; }

private:
    void HandleEntersIncreased(const std::int32_t& score);

    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _progressManager;
    std::int32_t _tutorialPointsCount = 0;
    engine::CancellationSource _lifetime;
    bool _shown = false;
};

}  // namespace Game::MiniGames::MusicAndDance::Tutorial
