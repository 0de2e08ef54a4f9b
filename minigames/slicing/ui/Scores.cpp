/*
 * Shows the running score and the stored best one. Start writes both and subscribes to score
 * changes, each of which starts a counting tween on the score text. The best score is read once,
 * so it stays as it was during the run.
 */
#include "minigames/slicing/ui/Scores.h"

#include <string>

#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "contracts/minigames/framework/MiniGameType.h"
#include "engine/di/Injector.h"
#include "engine/platform/ILocalization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"

namespace UI::Scenes::ZuvurOvezu {

using Game::Services::MiniGames::MiniGameType;

void Scores::Setup(engine::Text* scoresText, engine::Text* bestScoreText, std::string bestFormat) {
    _bestFormat = std::move(bestFormat);
    _scoresText = scoresText;
    _bestScoreAmountToken = bestScoreText;
}

void Scores::Inject(engine::Injector& in) {
    in.Resolve(_scoresManager);
    // This service is optional; without it the best score reads 0.
    in.TryResolve(_miniGamesService);
}

void Scores::Start() {
    _currentScores = _scoresManager->GetScore();
    if (engine::Text* text = _scoresText.Get()) text->SetText(std::to_string(_currentScores));
    const int best = _miniGamesService ? _miniGamesService->GetBestScore(MiniGameType::ZuvurOvezu, 0) : 0;
    if (engine::Text* token = _bestScoreAmountToken.Get()) token->SetText(engine::ILocalization::ReplaceTokens(_bestFormat, {std::to_string(best)}));
    _scoresManager->OnScoreChange().AddListener(Utils::Events::Listener<std::int32_t>(this, &Scores::HandleScoresChange));
    _listening = true;
}

void Scores::OnDestroy() {
    _counter.Kill();
    // The flag is still false if the component is destroyed before Start.
    if (_listening)
        _scoresManager->OnScoreChange().RemoveListener(Utils::Events::Listener<std::int32_t>(this, &Scores::HandleScoresChange));
}

void Scores::HandleScoresChange(std::int32_t newScore) {
    // The old counter must stop first, or two tweens would write to one text. If 10 to 15 is under
    // way and 22 arrives, the new count runs from 15 to 22, whatever number is on display.
    _counter.Kill();
    if (engine::Text* text = _scoresText.Get()) _counter = engine::Tweens::Counter(text, _currentScores, newScore, 0.2f, true);
    _currentScores = newScore;
}

}  // namespace UI::Scenes::ZuvurOvezu
