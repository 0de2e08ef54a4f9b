#pragma once
// A plant's stage. Live transitions (ProcessAndSetNextState) play the pot's effects and reports; the bare
// TransitionToNextState only switches, for the fast-forward of a restore.
#include "engine/core/DateTime.h"

namespace Game::MiniGames::Garden {
class GardenPlantBehaviour;
}

namespace Game::MiniGames::Garden::State {

class PlantState {
public:
    virtual ~PlantState() = default;

    virtual int GetOrderState() const = 0;
    // True when the press did something and costs energy.
    virtual bool HandleInteraction() = 0;
    virtual void ProcessAndSetNextState() = 0;
    virtual void TransitionToNextState() = 0;
    // Puts the pot's look in line with the state after a restore.
    virtual void InitStage() = 0;
    // The state's time is up; both dates in UTC.
    virtual bool CheckTimerState(engine::DateTime start, engine::DateTime end) const = 0;

    void SetContext(GardenPlantBehaviour* pot) { context = pot; }

protected:
    // The pot owns its state, so it outlives it.
    GardenPlantBehaviour* context = nullptr;
};

}  // namespace Game::MiniGames::Garden::State
