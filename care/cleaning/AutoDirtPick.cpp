/*
 * Picks a piece without a finger: entering the state starts a routine that selects a piece, checks
 * that the camera ray through it meets the body, and waits for the tweezers to reach it. It then
 * hands the drag point and the body hit to the dirt picker and switches to DirtyMoveState. The
 * routine is bound to the state's lifetime, so leaving the state cancels it.
 */
#include "care/cleaning/AutoDirtPick.h"

#include "care/cleaning/CleaningStateMachine.h"
#include "care/cleaning/CleaningToolController.h"
#include "care/cleaning/DirtPickerProcessor.h"
#include "care/cleaning/DirtyMoveState.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "pet/visualizers/DirtSpotPicker.h"

namespace Game::Care::Cleaning {

using Game::Quorbeline::Visualizers::Dirt;

void AutoDirtPick::Inject(engine::Injector& in) {
    CleaningState::Inject(in);
    in.Resolve(_dirtPickerProcessor);
    _cleaningToolController = ResolveTool(in);
    in.Resolve(_dirtSpotPicker);
    // _camera is filled by the base Inject, which therefore has to run first.
    _gameplayCamera = _camera;
    _cleaningStateMachine = ResolveMachine(in);
}

void AutoDirtPick::Enter() {
    auto pick = [this]() -> engine::Task<> {
        co_await engine::WaitForEndOfFrame();
        co_await Pick();
    };
    engine::Routines::Start(Lifetime(), pick).Forget();
}

engine::Task<> AutoDirtPick::Pick() {
    // Pruning comes before the empty check and begin(), so entries of destroyed pieces are not
    // chosen.
    _dirtSpotPicker->PruneDestroyed();
    auto& pieces = _dirtSpotPicker->DirtDictionary();
    auto* camera = _gameplayCamera.Get();
    auto* tool = _cleaningToolController.Get();
    if (pieces.empty() || !camera || !tool) co_return;
    // The Ref is kept across the tweezers' flight because the piece may be destroyed meanwhile; it
    // is tested again after the wait, before it is used.
    const engine::Ref<Dirt> piece = pieces.begin()->second.dirt;
    Dirt* dirt = piece.Get();
    if (!dirt || !dirt->IsAttached() || tool->isAnimate) co_return;
    const engine::Vector3 screenPos = camera->WorldToScreenPoint(dirt->GetTransform()->GetPosition());
    engine::RaycastHit hit;
    if (!HitsBody(screenPos, hit)) co_return;
    co_await tool->SetTwezzer(dirt, true);
    if (!piece) co_return;
    _dirtPickerProcessor->SetupDataForPicking(piece.Get(), GetPointRayCastPlane(screenPos), hit.point);
    // This state is gone once the machine has moved on: nothing of it may run after this.
    if (auto machine = _cleaningStateMachine.lock()) machine->SetState(GetStateCreator<DirtyMoveState>());
}

}  // namespace Game::Care::Cleaning
