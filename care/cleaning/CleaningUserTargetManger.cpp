/*
 * Steers the pet's gaze by moving one target provider between transforms as pulls start and end.
 * Initialize subscribes to the state machine, has the container make the provider, registers it
 * with the target manager and aims it at the first piece; LateDispose takes back the subscriptions
 * and the registration. Inject has to come before both.
 */
#include "care/cleaning/CleaningUserTargetManger.h"

#include "care/cleaning/CleaningStateMachine.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/usertarget/UserTargetManager.h"
#include "pet/usertarget/providers/PositionTargetProvider.h"
#include "pet/view/QuorbelineView.h"
#include "pet/visualizers/DirtSpotPicker.h"

namespace Game::Care::Cleaning {

using Game::UserTarget::Providers::TransformTargetProvider;

void CleaningUserTargetManger::Inject(engine::Injector& in) {
    in.Resolve(_dirtSpotPicker);
    in.Resolve(_cleaningStateMachine);
    _diContainer = in.GetContainer().weak_from_this();
    in.Resolve(_userTargetManager);
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> instance;
    in.Resolve(instance);
    _view = engine::Ref<Game::Quorbeline::View::QuorbelineView>(instance->View());
}

void CleaningUserTargetManger::Initialize() {
    _cleaningStateMachine->OnCleaningStart().AddListener({this, &CleaningUserTargetManger::HandleCleaningStart});
    _cleaningStateMachine->OnCleaningEnd().AddListener({this, &CleaningUserTargetManger::HandleCleaningEnd});
    // Lets LateDispose skip the removal when Initialize never subscribed.
    _listening = true;
    if (auto container = _diContainer.lock()) _targetProvider = container->Instantiate<TransformTargetProvider>();
    _userTargetManager->AddProvider(_targetProvider);
    LookAtFirstPiece();
}

void CleaningUserTargetManger::LateDispose() {
    if (_listening) {
        _cleaningStateMachine->OnCleaningStart().RemoveListener({this, &CleaningUserTargetManger::HandleCleaningStart});
        _cleaningStateMachine->OnCleaningEnd().RemoveListener({this, &CleaningUserTargetManger::HandleCleaningEnd});
    }
    _listening = false;
    if (_targetProvider) _userTargetManager->RemoveProvider(_targetProvider);
}

// First means first in the dictionary's own order. The gaze goes to the key point's container, not
// to the piece itself, and the target becomes null when there is no piece, no view or no such key
// point.
void CleaningUserTargetManger::LookAtFirstPiece() {
    if (!_targetProvider) return;
    engine::Transform* spot = nullptr;
    auto* view = _view.Get();
    if (view && !_dirtSpotPicker->DirtDictionary().empty())
        if (auto* keyPoint = view->GetKeyPoint(_dirtSpotPicker->DirtDictionary().begin()->second.keyPoint))
            spot = keyPoint->Container();
    _targetProvider->SetTargetTransform(spot, false);
}

void CleaningUserTargetManger::HandleCleaningStart(CleaningEventData data) {
    if (!_targetProvider) return;
    auto* dirt = data.dirt.Get();
    // A piece that is already destroyed clears the target.
    _targetProvider->SetTargetTransform(dirt ? dirt->GetTransform() : nullptr, false);
}

void CleaningUserTargetManger::HandleCleaningEnd(CleaningEventData data) {
    const auto* dirt = data.dirt.Get();
    if (!dirt || dirt->IsAttached()) return;
    // The search reads the dictionary, so the piece just taken off has to be out of it by now, or
    // the gaze could return to its old spot.
    LookAtFirstPiece();
}

}  // namespace Game::Care::Cleaning
