/*
 * Lets the player drag the shower head once soaping is finished, and washes off the foam its water
 * line meets. PointerDown grabs the head, each PointerMove trails it after the pointer, removes at
 * most one bubble and reports progress, and PointerUp sends the shower back to rest. The end of
 * the wash is reported only after that return, through EndReturn and FinishShowering. The dragging
 * and animating flags keep a new grab from starting during a drag or a return.
 */
#include "care/washing/ShoweringInputProcessor.h"

#include <algorithm>
#include <cmath>

#include "care/washing/BubbleView.h"
#include "care/washing/FoamView.h"
#include "care/washing/ShowerView.h"
#include "care/washing/SoapingManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "pet/usertarget/UserTargetManager.h"
#include "pet/usertarget/providers/PositionTargetProvider.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Game::Care::Washing {

using engine::Vector3;

// Everything is resolved with TryResolve, so any dependency may be absent and the other methods
// test for null before using it.
void ShoweringInputProcessor::Inject(engine::Injector& in) {
    in.TryResolve(_soapingManager);
    std::shared_ptr<ShowerView> shower;
    if (in.TryResolve(shower)) _shower = engine::Ref<ShowerView>(shower);
    _camera = ResolveCamera(in);
    in.TryResolve(_userTargetManager);
    in.TryResolve(_analyticsService);
    // A weak reference, so this object does not keep its own container alive.
    _diContainer = in.GetContainer().weak_from_this();
}

void ShoweringInputProcessor::Initialize() {
    if (auto container = _diContainer.lock(); container && _userTargetManager)
        _transformTargetProvider = container->Instantiate<Game::UserTarget::Providers::TransformTargetProvider>();
    if (!_soapingManager) return;
    _listening = true;
    _soapingManager->OnSoapingFinished().AddListener({this, &ShoweringInputProcessor::HandleSoapingFinished});
}

// The animating flag is cleared before the tweens are killed: the turn's callback runs on a kill
// as well, and EndReturn then stops at its first check. A drag still in progress also gives back
// its target provider.
void ShoweringInputProcessor::LateDispose() {
    // The scene is closing: a return cut short reports nothing to listeners that are going too.
    _isShowerAnimating = false;
    _bodyReturn.Kill();
    _headReturn.Kill();
    _headTurn.Kill();
    if (_isDragging && _userTargetManager) _userTargetManager->RemoveProvider(_transformTargetProvider);
    _isDragging = false;
    if (!_listening) return;
    _listening = false;
    _soapingManager->OnSoapingFinished().RemoveListener({this, &ShoweringInputProcessor::HandleSoapingFinished});
}

engine::Ref<engine::Camera> ShoweringInputProcessor::ResolveCamera(engine::Injector& in) {
    std::shared_ptr<engine::Camera> camera;
    // Falls back to the gameplay camera when none is bound under kCameraId; with neither, the
    // reference stays empty and PointerDown refuses the grab.
    if (!in.TryResolveId(camera, kCameraId)) in.TryResolveId(camera, "GameplayCamera");
    return engine::Ref<engine::Camera>(camera);
}

bool ShoweringInputProcessor::SoapingFinished() const {
    // The manager's flag is cleared by ResetSoaping, so the shower opens only after this cycle's soaping.
    return _soapingManager && _soapingManager->IsSoapingFinished();
}

bool ShoweringInputProcessor::PointerDown(int, Vector3 screenPos) {
    auto* shower = _shower.Get();
    auto* camera = _camera.Get();
    // Refusing while the return is running keeps the tweens and the drag from moving the same
    // transforms.
    if (!SoapingFinished() || _isDragging || _isShowerAnimating || !shower || !camera) return false;
    auto* collider = shower->ShowerCollider();
    auto* head = shower->Head();
    if (!collider || !head) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPos);
    engine::RaycastHit hit;
    if (!collider->Raycast(ray, hit)) return false;
    _isDragging = true;
    const Vector3 o = ray.origin;
    const Vector3 body = shower->GetTransform()->GetPosition();
    const Vector3 at = head->GetPosition();
    // Offsets from the ray origin keep the head from jumping to the pointer when grabbed. The z
    // part is stored as 1 - z so that 1 - offset gives the same z back: for z 2 the offset is -1,
    // and 1 + 1 = 2. Dragging therefore leaves the depth alone.
    _showerOffset = {o.x - body.x, o.y - body.y, 1 - body.z};
    _showerHeadOffset = {o.x - at.x, o.y - at.y, 1 - at.z};
    shower->PlayShowerParticles();
    if (_userTargetManager && _transformTargetProvider) {
        _transformTargetProvider->SetTargetTransform(head, false);
        _userTargetManager->AddProvider(_transformTargetProvider);
    }
    if (_analyticsService) _analyticsService->TrackEvent("hygiene", "washing_showering_started");
    return true;
}

bool ShoweringInputProcessor::PointerMove(int, Vector3 screenPos) {
    auto* shower = _shower.Get();
    auto* camera = _camera.Get();
    auto* head = shower ? shower->Head() : nullptr;
    if (!_isDragging || !head || !camera) return false;
    const Vector3 o = camera->ScreenPointToRay(screenPos).origin;
    // Only the pointer's height is clamped, before the grab offsets are applied; sideways movement
    // is free.
    const float y = std::max(kFloorY, o.y);
    const Vector3 at = head->GetPosition();
    // Covers the share kFollow of the remaining distance on each move event, so the head trails
    // the pointer.
    const Vector3 headTo = at + Vector3{(o.x - _showerHeadOffset.x) - at.x, (y - _showerHeadOffset.y) - at.y,
                                        (1 - _showerHeadOffset.z) - at.z} *
                                    kFollow;
    head->SetPosition(headTo);

    auto* bodyTransform = shower->GetTransform();
    const Vector3 d = (headTo - bodyTransform->GetPosition()).Normalized();
    // For a unit direction the cross product's length is the sine of the angle between the hose
    // and straight down, and its z sign tells the side.
    const Vector3 c = Vector3::Cross(d, Vector3::Down());
    const float side = Vector3::Dot(Vector3::Forward(), c) >= 0 ? 1.0f : -1.0f;
    const Vector3 euler = head->GetLocalEulerAngles();
    // A head straight below the body has sine 0 and keeps the resting 180 degrees. A sine of 0.6
    // turns it by 54 degrees, to 126 or 234 depending on the side.
    head->SetLocalEulerAngles({euler.x, euler.y, side * c.Magnitude() * -90.0f + 180.0f});

    const Vector3 body = bodyTransform->GetPosition();
    // The body follows in height only; sideways it stays put, and the tilt above makes up for
    // that.
    bodyTransform->SetPosition(body + Vector3{0, (y - _showerOffset.y) - body.y, 0} * kFollow);
    // The head is the body's child: put it back where its own trailing took it, or the body's descent
    // would carry it below the floor.
    head->SetPosition(headTo);

    // Runs after the final placement and tilt, so the water line matches what is on screen.
    CheckBubblesRemoving(head->GetPosition(), head->Up());
    UpdateBubblesRemovingProgress();
    return true;
}

bool ShoweringInputProcessor::PointerUp(int) {
    auto* shower = _shower.Get();
    if (!_isDragging) return false;
    _isDragging = false;
    // Set before the return starts, because EndReturn does nothing unless it is on. With no shower
    // or head left to animate, the return is ended at once.
    _isShowerAnimating = true;
    auto* head = shower ? shower->Head() : nullptr;
    if (!shower || !head) {
        EndReturn();
    } else {
        _bodyReturn.Kill();
        _headReturn.Kill();
        _headTurn.Kill();
        _bodyReturn = engine::Tweens::Move(shower->GetTransform(), shower->InitialPosition(), kReturnSeconds)
                          .SetEase(engine::Ease::OutBack);
        // The head gets its own world-space tween although the body carries it, since its rest was
        // recorded as a world position; the rotation rest is local, hence LocalRotate.
        _headReturn = engine::Tweens::Move(head, shower->IdleShowerPosition(), kReturnSeconds).SetEase(engine::Ease::OutBack);
        // Ended by a kill too (the scene closing), so the shower never stays locked in its return.
        _headTurn = engine::Tweens::LocalRotate(head, shower->IdleShowerRotation(), kReturnSeconds)
                        .WhenFinished([this] { EndReturn(); });
    }
    if (shower) shower->StopShowerParticles();
    if (_userTargetManager && _transformTargetProvider) _userTargetManager->RemoveProvider(_transformTargetProvider);
    return true;
}

// A second call finds the flag already cleared and returns, so one return is handled once. If foam
// was left at the last move, nothing is reported and the player can grab the shower again.
void ShoweringInputProcessor::EndReturn() {
    if (!_isShowerAnimating) return;
    _isShowerAnimating = false;
    if (_allBubblesRemoved) FinishShowering();
}

// Finds the active bubble closest along the water line within kWaterRadius and washes it away;
// returns null when none is hit. Just one goes per call, so foam further along is reached only
// once the nearer bubbles are gone.
BubbleView* ShoweringInputProcessor::CheckBubblesRemoving(Vector3 origin, Vector3 lookVector) {
    auto* foam = _soapingManager ? _soapingManager->GetFoamView() : nullptr;
    if (!foam) return nullptr;
    const Vector3 direction = lookVector.Normalized();
    BubbleView* nearest = nullptr;
    float nearestAlong = 0;
    for (const auto& ref : foam->BubbleViews()) {
        auto* bubble = ref.Get();
        if (!bubble || !bubble->IsActive()) continue;
        const Vector3 at = bubble->GetTransform()->GetPosition();
        // The bubble is given the origin's z, so depth between foam and head does not count
        // towards the distance.
        const Vector3 toBubble = Vector3{at.x, at.y, origin.z} - origin;
        const float lateral = Vector3::Cross(direction, toBubble).Magnitude();
        if (lateral >= kWaterRadius) continue;
        // Pythagoras gives the distance along the line: for direction straight down and an offset
        // of 0.3 across and 2 down, lateral is 0.3 and along is 2. The fmax stops rounding from
        // putting a small negative number under the root.
        const float along = std::sqrt(std::fmax(0.0f, toBubble.SqrMagnitude() - lateral * lateral));
        if (!nearest || along < nearestAlong) {
            nearest = bubble;
            nearestAlong = along;
        }
    }
    if (nearest) nearest->WashAway();
    return nearest;
}

bool ShoweringInputProcessor::AnyLathered() const {
    auto* foam = _soapingManager ? _soapingManager->GetFoamView() : nullptr;
    if (!foam) return false;
    for (const auto& ref : foam->BubbleViews())
        if (auto* bubble = ref.Get(); bubble && bubble->IsActive()) return true;
    return false;
}

// Counts inactive and destroyed bubbles as removed: 15 of 20 gives 0.75. Without foam or bubbles
// it returns 0, leaves the stored state unchanged and invokes no event.
float ShoweringInputProcessor::UpdateBubblesRemovingProgress() {
    auto* foam = _soapingManager ? _soapingManager->GetFoamView() : nullptr;
    if (!foam || foam->BubbleViews().empty()) return 0;
    int removed = 0;
    for (const auto& ref : foam->BubbleViews())
        if (auto* bubble = ref.Get(); !bubble || !bubble->IsActive()) ++removed;
    _bubblesRemoveProgress = static_cast<float>(removed) / static_cast<float>(foam->BubbleViews().size());
    // Compared as whole counts, so the end of the wash does not hang on float rounding.
    _allBubblesRemoved = removed == static_cast<int>(foam->BubbleViews().size());
    _onShowering.Invoke(_bubblesRemoveProgress);
    return _bubblesRemoveProgress;
}

void ShoweringInputProcessor::FinishShowering() {
    // The foam is checked afresh because _allBubblesRemoved dates from the last move, and a bubble
    // may have been lathered since. The reported flag is set before invoking, so a listener that
    // leads back here cannot trigger a second report.
    if (!SoapingFinished() || _finishedReported || AnyLathered()) return;
    _finishedReported = true;
    _onShoweringFinished.Invoke();
}

}  // namespace Game::Care::Washing
