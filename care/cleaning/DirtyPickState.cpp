/*
 * Leads from a tap to the start of a pull. OnPointerDown finds the piece under the finger and
 * starts Pick as a routine on the state's Lifetime(); Pick waits for the tool, fills in the
 * processor and only then changes state, because DirtyMoveState works from that data.
 */
#include "care/cleaning/DirtyPickState.h"

#include "care/cleaning/CleaningStateMachine.h"
#include "care/cleaning/CleaningToolController.h"
#include "care/cleaning/DirtLayer.h"
#include "care/cleaning/DirtPickerProcessor.h"
#include "care/cleaning/DirtyMoveState.h"
#include "engine/async/Routines.h"
#include "pet/visualizers/DirtSpotPicker.h"

namespace Game::Care::Cleaning {

using Game::Quorbeline::Visualizers::Dirt;

void DirtyPickState::Inject(engine::Injector& in) {
    CleaningState::Inject(in);
    in.Resolve(_dirtPickerProcessor);
    _cleaningToolController = ResolveTool(in);
    in.Resolve(_inputService);
    in.Resolve(_dirtSpotPicker);
    _cleaningStateMachine = ResolveMachine(in);
}

void DirtyPickState::Enter() {
    _listening = true;
    _inputService->AddPointerDownListener({this, &DirtyPickState::OnPointerDown});
}

void DirtyPickState::Exit() {
    if (_listening) _inputService->RemovePointerDownListener({this, &DirtyPickState::OnPointerDown});
    _listening = false;
    CleaningState::Exit();
}

void DirtyPickState::OnPointerDown(const Services::Input::InputPointer& pointer) {
    // A listener already taken off may still hear the event that took it off.
    if (!_listening) return;
    // Repeated before each ray, so pieces added since the last tap are on the layer as well.
    DirtLayer::PutOn(*_dirtSpotPicker);
    engine::GameObject* hit = RayInObject(pointer.Position());
    Dirt* dirt = hit ? hit->GetComponentInParent<Dirt>() : nullptr;
    if (!dirt) return;
    // Holds a Ref and a copy of the position, as neither the raw piece nor the event is sure to
    // outlive this call.
    auto pick = [this, piece = engine::Ref<Dirt>(dirt), at = pointer.Position()]() { return Pick(piece, at); };
    engine::Routines::Start(Lifetime(), pick).Forget();
}

engine::Task<> DirtyPickState::Pick(engine::Ref<Dirt> piece, engine::Vector3 screenPos) {
    Dirt* dirt = piece.Get();
    auto* tool = _cleaningToolController.Get();
    // Also drops a second tap made while the tool is still animating.
    if (!dirt || !dirt->IsAttached() || !tool || tool->isAnimate) co_return;
    engine::RaycastHit hit;
    // The body point is taken before the wait, so it belongs to the moment of the tap.
    if (!HitsBody(screenPos, hit)) co_return;
    co_await tool->SetTwezzer(dirt, false);
    // The piece may have been destroyed while the tool was on its way.
    if (!piece) co_return;
    _dirtPickerProcessor->SetupDataForPicking(piece.Get(), GetPointRayCastPlane(screenPos), hit.point);
    // This state is gone once the machine has moved on: nothing of it may run after this.
    if (auto machine = _cleaningStateMachine.lock()) machine->SetState(GetStateCreator<DirtyMoveState>());
}

}  // namespace Game::Care::Cleaning
