/*
 * Carries one pull through a fixed order of calls: SetupDataForPicking records the piece, its
 * vertex group and the grab point, StartPickDirty pins that group, DisplaceDirt moves the pin or
 * the loose piece, and FinishPickDirty or AbortPick closes the pull. An attached piece keeps its
 * setup after the finger lifts, so StartPickDirty can pin it again without a new setup.
 */
#include "care/cleaning/DirtPickerProcessor.h"

#include "care/mesh/UpdatableMeshExtensions.h"
#include "care/squishing/SquishingController.h"
#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/view/QuorbelineView.h"
#include "pet/visualizers/DirtSpotPicker.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Care::Cleaning {

namespace Visualizers = Game::Quorbeline::Visualizers;

void DirtPickerProcessor::Inject(engine::Injector& in) {
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> instance;
    in.Resolve(instance);
    // Kept weak so the processor does not hold the pet alive; users lock it on each call and cope
    // with null.
    _instance = instance;
    in.Resolve(_dirtSpotPicker);
    // Optional: without the controller nothing is ever pinned, and an attached piece then ignores
    // the finger.
    in.TryResolve(_squishingController);
    in.Resolve(_analytics);
}

UpdateableMesh* DirtPickerProcessor::Body() const {
    auto instance = _instance.lock();
    auto* view = instance ? instance->View() : nullptr;
    return view ? view->UpdateableMesh() : nullptr;
}

void DirtPickerProcessor::SetupDataForPicking(Visualizers::Dirt* dirt, engine::Vector3 pos, engine::Vector3 hitPoint) {
    auto* body = Body();
    const auto entry = dirt ? _dirtSpotPicker->DirtDictionary().find(dirt) : _dirtSpotPicker->DirtDictionary().end();
    auto instance = _instance.lock();
    auto* keyPoint = entry != _dirtSpotPicker->DirtDictionary().end() && instance && instance->View()
                         ? instance->View()->GetKeyPoint(entry->second.keyPoint)
                         : nullptr;
    // Leaves before anything is changed, so an earlier piece and its pin stay as they were. A null
    // piece lands here too, since it was mapped to end().
    if (!body || !keyPoint) {
        engine::Log::Error("Cleaning: the piece to pick has no spot on the pet's body");
        return;
    }
    // A new piece: whatever the last one held is let go first.
    Unpin();
    _pointerToVerticesMap = UpdatableMeshExtensions::GetVerticesGroup(*body, keyPoint->AttachedVertexIndex(), _dragAreaSize);
    // Fixed for the whole pull: both the skin's offset and the detach distance are measured from
    // this point.
    _initialPositions = body->GetTransform()->InverseTransformPoint(hitPoint);
    // The world drag point against the mesh-space grab point: the body sits at the origin unrotated.
    _dirtRemoveRadius = engine::Vector3::Distance(pos, _initialPositions) + 1;
    _dirt = engine::Ref<Visualizers::Dirt>(dirt);
    _dirtInRayCastPlanePos = pos;
}

engine::Vector3 DirtPickerProcessor::GetDisplace(engine::Vector3 pos) const {
    auto* body = Body();
    const engine::Vector3 local = body ? body->GetTransform()->InverseTransformPoint(pos) : pos;
    return local - _initialPositions;
}

void DirtPickerProcessor::StartPickDirty(engine::Vector3 pos) {
    // The group is also missing once a piece has come off, so a loose piece cannot pin the skin
    // again.
    if (_isPinned || !_pointerToVerticesMap || !_squishingController) return;
    auto* body = Body();
    if (!body) return;
    // The skin only stretches while the body simulates.
    body->StartUpdateMesh();
    _pinnedGroupId = _squishingController->PinGroup(*_pointerToVerticesMap, GetDisplace(pos));
    _isPinned = true;
}

void DirtPickerProcessor::Unpin() {
    if (!_isPinned) return;
    _isPinned = false;
    if (_squishingController) _squishingController->UnpinGroup(_pinnedGroupId);
    if (auto* body = Body()) body->StopUpdateMesh(kSettleSeconds);
}

void DirtPickerProcessor::DisplaceDirt(engine::Vector3 pos) {
    Visualizers::Dirt* dirt = _dirt.Get();
    if (!dirt) return;
    // A piece that is attached but not pinned matches neither branch, so moves before
    // StartPickDirty do nothing.
    if (dirt->IsAttached() && _isPinned) {
        _squishingController->UpdateGroupOffset(_pinnedGroupId, GetDisplace(pos));
        auto* body = Body();
        const engine::Vector3 piece = body ? body->GetTransform()->InverseTransformPoint(dirt->GetTransform()->GetPosition())
                                           : dirt->GetTransform()->GetPosition();
        // The piece's own position decides, not the finger's. If the drag point was 7 from the
        // grab point at setup, the radius is 8: at exactly 8 the piece holds, beyond it comes off.
        if (engine::Vector3::Distance(piece, _initialPositions) > _dirtRemoveRadius) {
            Unpin();
            _pointerToVerticesMap.reset();
            dirt->Detach();
        }
    } else if (!dirt->IsAttached() && dirt->IsInteractable()) {
        dirt->MoveTo(pos);
    }
}

bool DirtPickerProcessor::FinishPickDirty(engine::Ref<Visualizers::Dirt>& dirt) {
    // Filled in even when the result is false, and copied before _dirt is cleared below, so the
    // caller still has the piece.
    dirt = _dirt;
    Unpin();
    Visualizers::Dirt* piece = _dirt.Get();
    if (!piece || piece->IsAttached()) return false;
    piece->DetachTweezer();
    _analytics->TrackEvent("hygiene", "clean_action");
    // Removed before the emptiness check, so the last piece sends both events.
    _dirtSpotPicker->Remove(piece);
    if (_dirtSpotPicker->DirtDictionary().empty()) _analytics->TrackEvent("hygiene", "clean_action_complete");
    piece->Disable();
    _pointerToVerticesMap.reset();
    _dirt = {};
    return true;
}

void DirtPickerProcessor::AbortPick() {
    Unpin();
    Visualizers::Dirt* piece = _dirt.Get();
    // A piece still on the body stays in the picker and stays the current one; only the pin is let
    // go.
    if (!piece || piece->IsAttached()) return;
    piece->DetachTweezer();
    _dirtSpotPicker->Remove(piece);
    piece->Disable();
    _pointerToVerticesMap.reset();
    _dirt = {};
}

}  // namespace Game::Care::Cleaning
