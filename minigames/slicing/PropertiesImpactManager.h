#pragma once
// Every change of the score is one positive action for the visit's need impact, whatever it added, at the
// visit's multiplier; the scene's start opens a new session of the accumulator.
#include <cstdint>
#include <memory>

#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "minigames/framework/impact/MiniGameImpactAccumulator.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"

namespace Game::MiniGames::ZuvurOvezu {

class PropertiesImpactManager final : public engine::IInitializable, public engine::IDisposable {
public:
    PropertiesImpactManager(std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> scoresManager,
                            std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> impactManager, int multiplier)
        : _scoresManager(std::move(scoresManager)), _impactManager(std::move(impactManager)), _multiplier(multiplier) {}

    void Initialize() override;
    void Dispose() override;
    void HandleScoreChange(std::int32_t score);

private:
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _scoresManager;
    std::shared_ptr<Services::MiniGames::MiniGameImpactAccumulator> _impactManager;
    int _multiplier;
};

}  // namespace Game::MiniGames::ZuvurOvezu
