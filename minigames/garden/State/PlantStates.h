/*
 * Declares one class per stage, all driven through the PlantState interface. A timer check that
 * returns true means the stage is over, and the owner can then take the live step or the bare
 * switch to the next one. The classes keep no data beyond the inherited context, so a stored kind
 * is enough for MakeState to rebuild a state; SetContext must follow before the state is used.
 */
#pragma once
// The seven stages, in their stored order: empty, seed, sprout, flowering, growth, ripe (harvest), dead.
#include <memory>

#include "minigames/garden/State/PlantState.h"
#include "contracts/minigames/garden/memento/PlantStateType.h"

namespace Game::MiniGames::Garden::State {

// Leaves only by a press or an explicit step: its timer check is constantly false, and a restore
// has nothing to draw.
class EmptyState final : public PlantState {
public:
    int GetOrderState() const override { return 0; }
    bool HandleInteraction() override;
    void ProcessAndSetNextState() override;
    void TransitionToNextState() override;
    void InitStage() override {}
    bool CheckTimerState(engine::DateTime, engine::DateTime) const override { return false; }
};

// Lasts until the next per-frame check.
class SeedState final : public PlantState {
public:
    int GetOrderState() const override { return 1; }
    // A press on a seed does nothing and costs nothing.
    bool HandleInteraction() override { return false; }
    void ProcessAndSetNextState() override;
    void TransitionToNextState() override;
    void InitStage() override;
    bool CheckTimerState(engine::DateTime, engine::DateTime) const override { return true; }
};

// A press fertilises the plant and moves it straight to flowering.
class SproutState final : public PlantState {
public:
    // Part of the whole growing span, counted from the start, after which the sprout is done.
    static constexpr float Share = 0.3f;
    int GetOrderState() const override { return 2; }
    bool HandleInteraction() override;
    void ProcessAndSetNextState() override;
    void TransitionToNextState() override;
    void InitStage() override;
    bool CheckTimerState(engine::DateTime start, engine::DateTime end) const override;
};

class FloweringState final : public PlantState {
public:
    // Also counted from the start, so it must stay above the sprout's share for flowering to have
    // any time of its own.
    static constexpr float Share = 0.6f;
    int GetOrderState() const override { return 3; }
    bool HandleInteraction() override;
    void ProcessAndSetNextState() override;
    void TransitionToNextState() override;
    void InitStage() override;
    bool CheckTimerState(engine::DateTime start, engine::DateTime end) const override;
};

// The last growing stage, which runs to the end date itself and so has no share.
class GrowthState final : public PlantState {
public:
    int GetOrderState() const override { return 4; }
    bool HandleInteraction() override;
    void ProcessAndSetNextState() override;
    void TransitionToNextState() override;
    void InitStage() override;
    bool CheckTimerState(engine::DateTime start, engine::DateTime end) const override;
};

// Ends in one of two ways: a press harvests and empties the pot, or the plant's lifetime runs out
// and it dies.
class HarvestState final : public PlantState {
public:
    int GetOrderState() const override { return 5; }
    bool HandleInteraction() override;
    void ProcessAndSetNextState() override;
    void TransitionToNextState() override;
    void InitStage() override;
    bool CheckTimerState(engine::DateTime start, engine::DateTime end) const override;
};

// Waits for a press, which clears the pot; time alone doesn't move it on.
class DeadState final : public PlantState {
public:
    int GetOrderState() const override { return 6; }
    bool HandleInteraction() override;
    void ProcessAndSetNextState() override;
    void TransitionToNextState() override;
    void InitStage() override;
    bool CheckTimerState(engine::DateTime, engine::DateTime) const override { return false; }
};

// A new state of the stored kind.
std::unique_ptr<PlantState> MakeState(Memento::PlantStateType type);
// start + share × (end − start), the share taken in single precision over the tick count and truncated.
engine::DateTime SharePoint(engine::DateTime start, engine::DateTime end, float share);

}  // namespace Game::MiniGames::Garden::State
