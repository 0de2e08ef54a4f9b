#pragma once
#include <memory>
#include <vector>

#include "contracts/minigames/framework/MiniGameType.h"
#include "progression/gametasks/descriptions/previews/SpriteTaskPreview.h"

namespace Game::Services::GameTasks::Previews {

// For a task of IMiniGameTask: the picture of the first entry for the task's game; none without one.
class MiniGameTaskPreview final : public SpriteTaskPreview {
public:
    struct MiniGameTypeToPreview {
        Game::Services::MiniGames::MiniGameType type = Game::Services::MiniGames::MiniGameType::MusicAndDance;
        std::shared_ptr<engine::Sprite> preview;
    };
    // Taken from the games' catalogue pictures when the preview is made.
    std::vector<MiniGameTypeToPreview> _typesToPreview;

    void Inject(engine::Injector& in) override;
    bool IsMatching(const Game::GameTasks::GameTask& task) const override;
    void Fill(const Game::GameTasks::GameTask& task, engine::Transform* parent) override;
};

}  // namespace Game::Services::GameTasks::Previews
