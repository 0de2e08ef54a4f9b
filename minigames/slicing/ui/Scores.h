#pragma once
// The score, counting up to each new value in 0.2 s with thousands separators (a change during the count
// starts from the last target), and the stored best score.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}
namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
class IMiniGamesService;
}  // namespace Game::Services::MiniGames

namespace UI::Scenes::ZuvurOvezu {

class Scores final : public engine::Component {
public:
    // `bestFormat` holds the best score's token {0}.
    void Setup(engine::Text* scoresText, engine::Text* bestScoreText, std::string bestFormat = "Best {0}");
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    void HandleScoresChange(std::int32_t newScore);
    int CurrentScores() const { return _currentScores; }

private:
    engine::Ref<engine::Text> _scoresText;
    engine::Ref<engine::Text> _bestScoreAmountToken;
    std::shared_ptr<Game::Services::MiniGames::IMiniGameProgressManager> _scoresManager;
    std::shared_ptr<Game::Services::MiniGames::IMiniGamesService> _miniGamesService;
    engine::TweenHandle _counter;
    std::string _bestFormat = "Best {0}";
    int _currentScores = 0;
    bool _listening = false;
};

}  // namespace UI::Scenes::ZuvurOvezu
