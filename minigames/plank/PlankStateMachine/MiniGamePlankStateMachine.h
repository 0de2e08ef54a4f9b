#pragma once
// The plank game's state machine.
#include "engine/di/IInitializable.h"

namespace Game::MiniGames::Plank::PlankStateMachine {

class MiniGamePlankStateMachine final : public engine::IInitializable {
public:
    void Initialize() override {}
};

}  // namespace Game::MiniGames::Plank::PlankStateMachine
