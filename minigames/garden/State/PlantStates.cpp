/*
 * Moves a pot through its life, from empty by way of growth to harvest or death and back to empty.
 * Each state acts on the pot through its context and ends by handing TransitionTo its successor.
 * There are three ways on: a press, a live step with effects, and a bare switch; InitStage then
 * redraws the pot for the state it landed in. Mesh numbers trail the state order by two, so sprout
 * (2) shows mesh 0 and dead (6) shows mesh 4.
 */
#include "minigames/garden/State/PlantStates.h"

#include "minigames/garden/GardenPlantBehaviour.h"
#include "minigames/garden/PlantAnimator.h"

namespace Game::MiniGames::Garden::State {

// With a span of 1000 ticks, a share of 0.3 gives start + 300 and 0.6 gives start + 600. A float
// holds whole numbers exactly only up to 16,777,216, so for longer spans the point can be slightly
// off.
engine::DateTime SharePoint(engine::DateTime start, engine::DateTime end, float share) {
    const float span = static_cast<float>(end.ticks - start.ticks);
    return start.AddTicks(static_cast<std::int64_t>(span * share));
}

std::unique_ptr<PlantState> MakeState(Memento::PlantStateType type) {
    using Memento::PlantStateType;
    switch (type) {
        case PlantStateType::EmptyState: return std::make_unique<EmptyState>();
        case PlantStateType::SeedState: return std::make_unique<SeedState>();
        case PlantStateType::SproutState: return std::make_unique<SproutState>();
        case PlantStateType::FloweringState: return std::make_unique<FloweringState>();
        case PlantStateType::GrowthState: return std::make_unique<GrowthState>();
        case PlantStateType::HarvestState: return std::make_unique<HarvestState>();
        case PlantStateType::DeadState: return std::make_unique<DeadState>();
    }
    // A stored value outside the known kinds falls back to an empty pot.
    return std::make_unique<EmptyState>();
}

namespace {
PlantAnimator* Look(GardenPlantBehaviour* pot) { return pot->GetPlantAnimator(); }
// Does nothing for a pot without an animator, so the states can run with no visuals.
void Stage(GardenPlantBehaviour* pot, int index, bool animate, bool sound) {
    if (PlantAnimator* look = Look(pot)) look->SetStage(index, animate, sound);
}
}  // namespace

// The context's TransitionTo destroys the calling state: nothing may touch `this` after it.

bool EmptyState::HandleInteraction() {
    // This call destroys the state, so the result has to be a constant and not read from a member.
    ProcessAndSetNextState();
    return true;
}
void EmptyState::ProcessAndSetNextState() {
    context->StartGrowPlant();
    context->TransitionTo(std::make_unique<SeedState>());
}
void EmptyState::TransitionToNextState() { context->TransitionTo(std::make_unique<SeedState>()); }

void SeedState::ProcessAndSetNextState() {
    // Mesh 0 appears without animation or sound: the seed itself shows no mesh of its own here.
    Stage(context, 0, false, false);
    context->TransitionTo(std::make_unique<SproutState>());
}
void SeedState::TransitionToNextState() { context->TransitionTo(std::make_unique<SproutState>()); }
void SeedState::InitStage() {
    context->UpdateTimer();
    if (context->IsFertilizer()) context->PlayFertiliseParticles();
}

bool SproutState::HandleInteraction() {
    // A pot already fertilised refuses the press, and false means that no energy is spent.
    if (context->IsFertilizer()) return false;
    // The pot pointer is copied to a local so that the steps don't depend on a member of a state
    // about to be destroyed.
    GardenPlantBehaviour* pot = context;
    pot->ApplyFertilizer();
    Stage(pot, 1, true, false);
    pot->TransitionTo(std::make_unique<FloweringState>());
    return true;
}
void SproutState::ProcessAndSetNextState() {
    GardenPlantBehaviour* pot = context;
    // The timed step plays the sound as well; the press above asks for the animation only.
    Stage(pot, 1, true, true);
    pot->TransitionTo(std::make_unique<FloweringState>());
}
void SproutState::TransitionToNextState() { context->TransitionTo(std::make_unique<FloweringState>()); }
void SproutState::InitStage() {
    Stage(context, 0, false, false);
    context->UpdateTimer();
    context->ShowBadgeAndParticles();
}
bool SproutState::CheckTimerState(engine::DateTime start, engine::DateTime end) const {
    // The comparison is strict: with start 0 and end 1000 ticks, the state is still sprout at 300
    // and is done at 301.
    return GardenPlantBehaviour::Now() > SharePoint(start, end, Share);
}

bool FloweringState::HandleInteraction() {
    if (context->IsFertilizer()) return false;
    // Twice: the time left is divided by the coefficient squared, with two reports.
    context->ApplyFertilizer();
    context->ApplyFertilizer();
    Stage(context, 2, true, false);
    return true;
}
void FloweringState::ProcessAndSetNextState() {
    GardenPlantBehaviour* pot = context;
    Stage(pot, 2, true, true);
    pot->TransitionTo(std::make_unique<GrowthState>());
}
void FloweringState::TransitionToNextState() { context->TransitionTo(std::make_unique<GrowthState>()); }
void FloweringState::InitStage() {
    Stage(context, 1, false, false);
    context->UpdateTimer();
    context->ShowBadgeAndParticles();
}
bool FloweringState::CheckTimerState(engine::DateTime start, engine::DateTime end) const {
    // Measured from the same start as the sprout's share, not from the end of the sprout stage:
    // flowering covers the span from 0.3 to 0.6.
    return GardenPlantBehaviour::Now() > SharePoint(start, end, Share);
}

bool GrowthState::HandleInteraction() {
    if (context->IsFertilizer()) return false;
    // Only the timer is affected: the press neither changes the mesh nor leaves the state, so
    // ripening still comes from the timed step.
    context->ApplyFertilizer();
    return true;
}
void GrowthState::ProcessAndSetNextState() {
    GardenPlantBehaviour* pot = context;
    Stage(pot, 3, true, true);
    pot->SetReadyToHarvest();
    pot->TransitionTo(std::make_unique<HarvestState>());
}
void GrowthState::TransitionToNextState() { context->TransitionTo(std::make_unique<HarvestState>()); }
void GrowthState::InitStage() {
    Stage(context, 2, false, false);
    context->UpdateTimer();
    context->ShowBadgeAndParticles();
}
bool GrowthState::CheckTimerState(engine::DateTime, engine::DateTime end) const {
    // Growth takes the rest of the span, so it needs the end date alone.
    return GardenPlantBehaviour::Now() > end;
}

bool HarvestState::HandleInteraction() {
    GardenPlantBehaviour* pot = context;
    // Index −1 matches no mesh, so the pot is bare before the harvest is taken.
    Stage(pot, -1, false, false);
    pot->GetHarvest();
    pot->TransitionTo(std::make_unique<EmptyState>());
    return true;
}
// Reached when the ripe plant was not picked in time: it turns into the dead mesh and material,
// and the ready icon goes off.
void HarvestState::ProcessAndSetNextState() {
    GardenPlantBehaviour* pot = context;
    Stage(pot, 4, true, true);
    if (PlantAnimator* look = Look(pot)) look->SetDeadMaterial();
    pot->SetReadyIconStatus(false);
    pot->TransitionTo(std::make_unique<DeadState>());
}
void HarvestState::TransitionToNextState() { context->TransitionTo(std::make_unique<DeadState>()); }
void HarvestState::InitStage() {
    Stage(context, 3, false, false);
    context->SetReadyToHarvest();
}
bool HarvestState::CheckTimerState(engine::DateTime start, engine::DateTime) const {
    // The lifetime is in hours and counts from the start date, not from ripeness: 24 gives 86,400
    // seconds' worth of ticks. The cast comes first so that the product is taken in 64 bits.
    const std::int64_t live = static_cast<std::int64_t>(context->PlantLiveTime()) * 3600 * engine::DateTime::TicksPerSecond;
    return GardenPlantBehaviour::Now() > start.AddTicks(live);
}

bool DeadState::HandleInteraction() {
    GardenPlantBehaviour* pot = context;
    Stage(pot, -1, false, false);
    pot->CleanPlant();
    // Last step that uses this state, since it ends in TransitionTo; CleanPlant therefore has to
    // run before it.
    ProcessAndSetNextState();
    return true;
}
void DeadState::ProcessAndSetNextState() {
    GardenPlantBehaviour* pot = context;
    // Undoes the dead material, so the next plant in this pot doesn't start out looking dead.
    if (PlantAnimator* look = Look(pot)) look->SetAliveMaterial();
    pot->TransitionTo(std::make_unique<EmptyState>());
}
void DeadState::TransitionToNextState() { context->TransitionTo(std::make_unique<EmptyState>()); }
void DeadState::InitStage() {
    Stage(context, 4, false, false);
    if (PlantAnimator* look = Look(context)) look->SetDeadMaterial();
    context->SetReadyIconStatus(false);
}

}  // namespace Game::MiniGames::Garden::State
