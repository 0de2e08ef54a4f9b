/*
 * Turns pointer events into the processor's calls and reports the start, progress and end of each
 * pull to the state machine. A touch on the tool claims the pull, and the stored pointer id ties
 * later moves and the lift to that finger. _isDirtAttached means that a finger is pulling, not
 * that the piece is still on the body.
 */
#include "care/cleaning/DirtyMoveState.h"

#include "care/cleaning/AutoDirtPick.h"
#include "care/cleaning/CleaningStateMachine.h"
#include "care/cleaning/CleaningToolController.h"
#include "care/cleaning/DirtPickerProcessor.h"
#include "care/cleaning/DirtyPickState.h"

namespace Game::Care::Cleaning {

using Game::Quorbeline::Visualizers::Dirt;
using Services::Input::InputPointer;

void DirtyMoveState::Inject(engine::Injector& in) {
    CleaningState::Inject(in);
    in.Resolve(_dirtPickerProcessor);
    _cleaningToolController = ResolveTool(in);
    _cleaningStateMachine = ResolveMachine(in);
    in.Resolve(_inputService);
}

void DirtyMoveState::Enter() {
    _listening = true;
    _inputService->AddPointerDownListener({this, &DirtyMoveState::OnPointerDown});
    _inputService->AddPointerMoveListener({this, &DirtyMoveState::OnPointerMove});
    _inputService->AddPointerUpListener({this, &DirtyMoveState::OnPointerUp});
}

void DirtyMoveState::Exit() {
    // Guards against an Exit without a matching Enter, or a second one.
    if (_listening) {
        _inputService->RemovePointerDownListener({this, &DirtyMoveState::OnPointerDown});
        _inputService->RemovePointerMoveListener({this, &DirtyMoveState::OnPointerMove});
        _inputService->RemovePointerUpListener({this, &DirtyMoveState::OnPointerUp});
    }
    _listening = false;
    if (_isDirtAttached) {
        _isDirtAttached = false;
        // Goes before the end event, which therefore carries no piece if it had already come off,
        // and the attached piece otherwise.
        _dirtPickerProcessor->AbortPick();
        if (auto machine = _cleaningStateMachine.lock())
            machine->InvokeEndCleaning(Data(_lastPointer, engine::Ref<Dirt>(_dirtPickerProcessor->Dirt())));
    }
    CleaningState::Exit();
}

CleaningEventData DirtyMoveState::Data(const InputPointer& pointer, engine::Ref<Dirt> dirt) const {
    return {{pointer.Position().x, pointer.Position().y}, {pointer.Delta().x, pointer.Delta().y}, std::move(dirt)};
}

void DirtyMoveState::OnPointerDown(const InputPointer& pointer) {
    if (!_listening || _isDirtAttached) return;
    engine::GameObject* hit = RayInObject(pointer.Position());
    auto* tool = hit ? hit->GetComponentInParent<CleaningToolController>() : nullptr;
    auto machine = _cleaningStateMachine.lock();
    // A tool still in its animation cannot be grabbed; the touch is dropped, not queued.
    if (!tool || tool->isAnimate || !machine) return;
    _isDirtAttached = true;
    _pointerId = pointer.Id();
    // Kept because Exit gets no pointer of its own but must still send an end event with a
    // position.
    _lastPointer = pointer;
    machine->InvokeStartCleaning(Data(pointer, engine::Ref<Dirt>(_dirtPickerProcessor->Dirt())));
    _lastDelta = _dirtPickerProcessor->DirtInRayCastPlanePos();
    _dirtPickerProcessor->StartPickDirty(GetPointDelta(pointer.Position(), pointer.Delta()));
}

void DirtyMoveState::OnPointerMove(const InputPointer& pointer) {
    if (!_listening || !_isDirtAttached || pointer.Id() != _pointerId) return;
    _lastPointer = pointer;
    // Sent before the displacement, so listeners see the piece where the previous move left it.
    if (auto machine = _cleaningStateMachine.lock())
        machine->InvokeOnCleaning(Data(pointer, engine::Ref<Dirt>(_dirtPickerProcessor->Dirt())));
    _dirtPickerProcessor->DisplaceDirt(GetPointDelta(pointer.Position(), pointer.Delta()));
}

void DirtyMoveState::OnPointerUp(const InputPointer& pointer) {
    if (!_listening || !_isDirtAttached || pointer.Id() != _pointerId) return;
    // Cleared before the machine is called: leaving the state with the flag set would make Exit
    // abort the pull and send a second end event.
    _isDirtAttached = false;
    auto machine = _cleaningStateMachine.lock();
    if (!machine) return;
    engine::Ref<Dirt> dirt;
    // False means the piece is still on the body. The state stays, and the next touch on the tool
    // resumes the pull with the same setup.
    if (!_dirtPickerProcessor->FinishPickDirty(dirt)) {
        machine->InvokeEndCleaning(Data(pointer, engine::Ref<Dirt>(_dirtPickerProcessor->Dirt())));
        return;
    }
    // Uses the reference handed out by FinishPickDirty, since the processor has already forgotten
    // the piece.
    machine->InvokeEndCleaning(Data(pointer, dirt));
    if (auto* tool = _cleaningToolController.Get()) tool->FinishUseTweezer();
    // This state is gone once the machine has moved on: nothing of it may run after this.
    machine->SetState(machine->IsAutoClick() ? GetStateCreator<AutoDirtPick>() : GetStateCreator<DirtyPickState>());
}

}  // namespace Game::Care::Cleaning
