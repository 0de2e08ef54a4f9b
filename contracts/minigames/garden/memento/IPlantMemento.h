/*
 * A pot's state with its start and end dates, handed out by value, so a caller's copy does not
 * follow later changes.
 */
#pragma once
#include "engine/core/DateTime.h"
#include "contracts/minigames/garden/memento/PlantStateType.h"

namespace Game::MiniGames::Garden::Memento {

// Untouched defaults describe an empty pot with growth not started.
struct PlantMementoState {
    PlantStateType plantState = PlantStateType::EmptyState;
    engine::DateTime stateStartDate;  // UTC
    engine::DateTime stateEndDate;    // UTC
    bool isFertilizerApplied = false;
    bool startedGrowth = false;
};

// A pot's saved record.
class IPlantMemento {
public:
    virtual ~IPlantMemento() = default;
    virtual PlantMementoState GetState() const = 0;
};

}  // namespace Game::MiniGames::Garden::Memento
