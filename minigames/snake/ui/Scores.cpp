/*
 * Mirrors the progress manager's score in a text label: the first value is read at start, later
 * ones arrive through the score event until the component is destroyed.
 */
#include "minigames/snake/ui/Scores.h"

#include <string>

#include "engine/di/Injector.h"
#include "engine/ui/Text.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"

namespace UI::Scenes::Snake {

void Scores::Inject(engine::Injector& in) { in.Resolve(_miniGameProgressManager); }

void Scores::Start() {
    _currentScores = _miniGameProgressManager->GetScore();
    Show();
    _miniGameProgressManager->OnScoreChange().AddListener({this, &Scores::HandleScoresChange});
    _subscribed = true;
}

void Scores::OnDestroy() {
    // If Start never ran, no listener was added and there is nothing to take off.
    if (_subscribed) _miniGameProgressManager->OnScoreChange().RemoveListener({this, &Scores::HandleScoresChange});
}

void Scores::HandleScoresChange(std::int32_t newScore) {
    _currentScores = newScore;
    Show();
}

void Scores::Show() {
    if (engine::Text* text = _scoresText.Get()) text->SetText(std::to_string(_currentScores));
}

}  // namespace UI::Scenes::Snake
