/*
 * Declares the label component that keeps a copy of the score and writes it to the text given in
 * Setup.
 */
#pragma once
// The run's score, shown as it changes.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Injector;
class Text;
}  // namespace engine
namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
}

namespace UI::Scenes::Snake {

class Scores final : public engine::Component {
public:
    void Setup(engine::Text* scoresText) { _scoresText = scoresText; }
    void Inject(engine::Injector& in);
    void Start() override;
    void OnDestroy() override;
    void HandleScoresChange(std::int32_t newScore);

private:
    void Show();

    // Looked up on each Show: with no label the write is skipped, but the score is still stored.
    engine::Ref<engine::Text> _scoresText;
    std::shared_ptr<Game::Services::MiniGames::IMiniGameProgressManager> _miniGameProgressManager;
    std::int32_t _currentScores = 0;
    // True once Start has added the listener.
    bool _subscribed = false;
};

}  // namespace UI::Scenes::Snake
