/*
 * Carries out the three kinds of cut. Each Slice drops a hit unless its item is in play, whole and
 * of the slicer's own type. A common item is cut at once, a danger item first bursts the others in
 * flight, and a special item opens a timed phase that counts pointer entries before the final cut.
 * During that phase normal detection is paused, and the danger slicer asks for the phase's target
 * so that a burst can spare it.
 */
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Ray.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/engine/input/IInputService.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/slicing/CommonItemSlicer.h"
#include "minigames/slicing/DangerItemSlicer.h"
#include "minigames/slicing/SlicingManager.h"
#include "minigames/slicing/SlicingSignals.h"
#include "minigames/slicing/SpawningManager.h"
#include "minigames/slicing/SpecialItemSlicer.h"
#include "minigames/slicing/WholeStuffItemView.h"

namespace Game::MiniGames::ZuvurOvezu {

using ::Services::Input::IInputService;
using ::Services::Input::InputPointer;

void CommonItemSlicer::Slice(StuffRaycastHitData hit) {
    // One ray can cross a bomb and a fruit. If the bomb's burst has already cut the fruit, the
    // fruit's own hit ends here, so it is not cut twice and raises no signal.
    if (!InPlayAndWhole(hit.item) || hit.item->Type() != StuffItemType::Common) return;
    SliceAndFireSignal(*hit.item, hit.direction, CommonItemSlicingSignal{{engine::Ref<StuffItem>(hit.item), true}});
}

DangerItemSlicer::DangerItemSlicer(std::shared_ptr<engine::SignalBus> bus, engine::Camera* cam,
                                   std::shared_ptr<SlicingManager> slicing, std::shared_ptr<SpawningManager> spawning,
                                   std::weak_ptr<SpecialItemSlicer> specialSlicer)
    : BaseItemSlicer(std::move(bus), cam, std::move(slicing)),
      _spawningManager(std::move(spawning)),
      _specialSlicer(std::move(specialSlicer)) {}

// The shake works on the camera, which outlives a call to Slice, so a running one is stopped with
// its owner.
DangerItemSlicer::~DangerItemSlicer() { _shake.Kill(); }

void DangerItemSlicer::Slice(StuffRaycastHitData hit) {
    StuffItem* danger = hit.item;
    if (!InPlayAndWhole(danger) || danger->Type() != StuffItemType::Danger) return;
    const engine::Vector3 centre = danger->WholeView()->GetTransform()->GetPosition();
    // The special slicer is held weakly; once it is gone there is no rubbed item to spare.
    const auto special = _specialSlicer.lock();
    const StuffItem* rubbed = special ? special->TargetItem() : nullptr;
    // Burst items are cut directly, without a signal each, so a bomb among three fruits raises a
    // single DangerItemSlicedSignal. The bomb is skipped because SliceAndFireSignal cuts it below.
    for (StuffItem* item : _spawningManager->SpawnedItems())
        if (item != danger && item != rubbed && InPlayAndWhole(item)) item->Slice(ViewDirection(), BurstDirection(*item, centre));
    SliceAndFireSignal(*danger, hit.direction, DangerItemSlicedSignal{{engine::Ref<StuffItem>(danger), true}});
    if (engine::Camera* c = camera.Get()) {
        // Finishing the running shake first returns the camera to its rest position. A new shake
        // begun from a displaced camera would take that displacement as its rest, and the view
        // would drift.
        _shake.Complete();
        _shake = engine::Tweens::ShakePosition(c->GetTransform(), 0.5f, 0.5f, 10, 90, false, true);
        _shake.SetEase(engine::Ease::OutCubic);
    }
}

SpecialItemSlicer::SpecialItemSlicer(std::shared_ptr<engine::SignalBus> bus, engine::Camera* cam,
                                     std::shared_ptr<SlicingManager> slicing, std::shared_ptr<IInputService> inputService,
                                     std::shared_ptr<SpawningManager> spawning,
                                     std::shared_ptr<Utils::TimeScale::TimeScaleManager> timeScaleManager)
    : BaseItemSlicer(std::move(bus), cam, std::move(slicing)),
      _inputService(std::move(inputService)),
      _spawningManager(std::move(spawning)),
      _timeScaleManager(std::move(timeScaleManager)) {}

// The phase routine captures this and sleeps between its steps, so its token is cancelled before
// the object goes.
SpecialItemSlicer::~SpecialItemSlicer() { _lifetime.Cancel(); }

void SpecialItemSlicer::Dispose() {
    // A cancelled phase does not reach its own closing steps, so the pointer listener, the
    // detection pause and the target's listener are undone here.
    _lifetime.Cancel();
    StopManualDetection();
    if (StuffItem* target = _targetItem.Get())
        target->OnDeactivate().RemoveListener(
            Utils::Events::Listener<StuffItemDeactivationEvent>(this, &SpecialItemSlicer::HandleTargetDeactivation));
    BaseItemSlicer::Dispose();
}

void SpecialItemSlicer::Slice(StuffRaycastHitData hit) {
    if (!InPlayAndWhole(hit.item) || hit.item->Type() != StuffItemType::Special) return;
    // RunPhase claims _targetItem before its first wait, so a special hit during a phase is
    // dropped and not queued.
    if (_targetItem) return;
    engine::Routines::Start(_lifetime.Token(),
                            [this, item = engine::Ref<StuffItem>(hit.item), direction = hit.direction] {
                                return RunPhase(item, direction);
                            })
        .Forget();
}

// Parameters are taken by value because they are needed after the wait, when the call to Slice has
// long returned.
engine::Task<> SpecialItemSlicer::RunPhase(engine::Ref<StuffItem> item, engine::Vector3 direction) {
    _targetItem = item;
    // Items are pooled, so after the wait a live reference may mean a new throw of the same
    // object. This flag, cleared for each phase and set by the deactivation event, tells the two
    // apart.
    _targetLeft = false;
    item->OnDeactivate().AddListener(
        Utils::Events::Listener<StuffItemDeactivationEvent>(this, &SpecialItemSlicer::HandleTargetDeactivation));
    if (_timeScaleManager) _timeScaleManager->SetTimeScale(kRubbingTimeScale);
    StartManualDetection();
    co_await engine::DelayMs(kRubbingMilliseconds);
    StopManualDetection();
    if (_timeScaleManager) _timeScaleManager->SetTimeScale(1);
    if (StuffItem* target = item.Get())
        target->OnDeactivate().RemoveListener(
            Utils::Events::Listener<StuffItemDeactivationEvent>(this, &SpecialItemSlicer::HandleTargetDeactivation));
    StuffItem* target = item.Get();
    if (target && !_targetLeft && InPlayAndWhole(target)) {
        // The sweep takes its centre from _targetItem and its whole view, so it must run before
        // the target is cut and the reference cleared. Listeners get the common signals first,
        // then the special one.
        SliceAllCommonItems();
        SpecialItemSlicingSignal signal;
        signal.item = item;
        signal.isManual = true;
        signal.hitsCount = _hitsCount;
        SliceAndFireSignal(*target, direction, signal);
    }
    _targetItem = {};
}

void SpecialItemSlicer::HandleTargetDeactivation(StuffItemDeactivationEvent) { _targetLeft = true; }

void SpecialItemSlicer::StartManualDetection() {
    if (slicingManager) slicingManager->PauseDetection();
    if (_inputService && !_detecting)
        _inputService->AddPointerMoveListener(IInputService::PointerListener(this, &SpecialItemSlicer::HandlePointerMove));
    _detecting = true;
    _hitStarted = false;
}

// Called at the end of a phase and again by Dispose; the _detecting flag makes a repeated call
// harmless, so detection is resumed only by a phase that paused it.
void SpecialItemSlicer::StopManualDetection() {
    if (_inputService && _detecting)
        _inputService->RemovePointerMoveListener(IInputService::PointerListener(this, &SpecialItemSlicer::HandlePointerMove));
    if (_detecting && slicingManager) slicingManager->ResumeDetection();
    _detecting = false;
}

void SpecialItemSlicer::IncreaseHitsCount() {
    // The count is not reset between phases, so signals carry a running total.
    ++_hitsCount;
    signalBus->Fire(SpecialItemHitSignal{_targetItem, _hitsCount});
}

void SpecialItemSlicer::SliceAllCommonItems() {
    StuffItem* target = _targetItem.Get();
    if (!target || !target->WholeView()) return;
    const engine::Vector3 centre = target->WholeView()->GetTransform()->GetPosition();
    for (StuffItem* item : _spawningManager->SpawnedItems()) {
        if (item == target || !InPlayAndWhole(item) || item->Type() != StuffItemType::Common) continue;
        item->Slice(ViewDirection(), BurstDirection(*item, centre));
        signalBus->Fire(CommonItemSlicingSignal{{engine::Ref<StuffItem>(item), false}});
    }
}

void SpecialItemSlicer::HandlePointerMove(InputPointer pointer) {
    StuffItem* target = _targetItem.Get();
    engine::Camera* c = camera.Get();
    if (!target || !c || !target->WholeView()) return;
    engine::Collider* collider = target->WholeView()->Collider();
    if (!collider) return;
    engine::RaycastHit hit;
    const engine::Ray ray = c->ScreenPointToRay({pointer.Position().x, pointer.Position().y, 0});
    // Only the target's own collider is tried, so an item in front of it does not block the rub.
    if (collider->Raycast(ray, hit)) {
        // Counts entries, not moves: the sequence out, in, in, out, in gives 2, because the second
        // move inside finds _hitStarted already set.
        if (!_hitStarted) {
            _hitStarted = true;
            IncreaseHitsCount();
        }
    } else {
        _hitStarted = false;
    }
}

}  // namespace Game::MiniGames::ZuvurOvezu
