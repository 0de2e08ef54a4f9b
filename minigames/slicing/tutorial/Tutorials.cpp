/*
 * Steers a short onboarding: for the first few spawned items it changes the time scale after a
 * delay and puts the pointer on the item, and separately it counts cuts until the run ends. Each
 * spawn starts a hint routine and cancels the one before; a cut or a deactivation ends the current
 * hint, detaches the pointer and brings the time scale back to 1. The routines run under lifetime
 * tokens that Dispose and the destructors cancel. The installer binds the hint manager only when
 * remote configuration asks for at least one hinted item.
 */
#include <algorithm>
#include <climits>

#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/framework/tutorial/MiniGamesTutorialInstaller.h"
#include "minigames/slicing/SlicingSignals.h"
#include "minigames/slicing/SpawningManager.h"
#include "minigames/slicing/StuffItem.h"
#include "minigames/slicing/WholeStuffItemView.h"
#include "minigames/slicing/tutorial/TutorialInstaller.h"
#include "minigames/slicing/tutorial/TutorialManager.h"
#include "minigames/slicing/tutorial/TutorialSlicingManager.h"

namespace Game::MiniGames::ZuvurOvezu {

TutorialManager::TutorialManager(std::shared_ptr<Utils::TimeScale::TimeScaleManager> timeScaleManager,
                                 std::shared_ptr<SpawningManager> spawningManager, TutorialPointerWrapper* pointer,
                                 int itemsToSlice)
    : _timeScaleManager(std::move(timeScaleManager)),
      _spawningManager(std::move(spawningManager)),
      _pointer(pointer),
      _itemsToSlice(itemsToSlice) {}

// The routines capture this, so their lifetime has to end with the object even when Dispose was
// not called.
TutorialManager::~TutorialManager() { _lifetime.Cancel(); }

void TutorialManager::Initialize() {
    _spawningManager->OnSpawn().AddListener(Utils::Events::Listener<StuffItem*>(this, &TutorialManager::HandleSpawn));
    _listening = true;
}

void TutorialManager::Dispose() {
    // The lifetime is cancelled before the hint's own source, so that a hint unwinding from the
    // second cancel finds its lifetime over and leaves the time scale alone.
    _lifetime.Cancel();
    if (_timescaleCTS) _timescaleCTS->Cancel();
    _timeScaleTween.Kill();
    // HandleSpawn may already have removed this listener after the last hinted item; the flag
    // tells the two cases apart.
    if (_listening)
        _spawningManager->OnSpawn().RemoveListener(Utils::Events::Listener<StuffItem*>(this, &TutorialManager::HandleSpawn));
    _listening = false;
}

void TutorialManager::HandleSpawn(StuffItem* item) {
    if (!item || _itemsToSlice <= 0) return;
    item->OnSlice().AddListener(Utils::Events::Listener<StuffItem*>(this, &TutorialManager::HandleSlice));
    item->OnDeactivate().AddListener(Utils::Events::Listener<StuffItemDeactivationEvent>(this, &TutorialManager::HandleDeactivate));
    // The comparison sees the value before the decrement: starting from 2, the first spawn leaves
    // 1 and keeps listening, the second finds 1, leaves 0 and unsubscribes.
    if (_itemsToSlice-- == 1) {
        _spawningManager->OnSpawn().RemoveListener(Utils::Events::Listener<StuffItem*>(this, &TutorialManager::HandleSpawn));
        _listening = false;
    }
    // One hint runs at a time: the former token is cancelled before emplace replaces its source.
    if (_timescaleCTS) _timescaleCTS->Cancel();
    _timescaleCTS.emplace();
    const engine::CancellationToken token = _timescaleCTS->Token();
    // The item is held through a Ref, not a raw pointer, because it can be gone by the time the
    // delay and the tween are over.
    engine::Routines::Start(_lifetime.Token(), [this, ref = engine::Ref<StuffItem>(item), token] { return Hint(ref, token); })
        .Forget();
}

engine::Task<> TutorialManager::Hint(engine::Ref<StuffItem> item, engine::CancellationToken token) {
    bool cancelled = false;
    try {
        co_await engine::DelayMs(kHintAfterMilliseconds, engine::DelayType::Scaled, engine::Phase::Update, token);
        // The tween's callbacks share ownership of this local copy and do not reach through this,
        // so the time scale manager lives as long as they do.
        auto manager = _timeScaleManager;
        _timeScaleTween = engine::Tweens::To([manager] { return manager->TimeScale(); },
                                             [manager](float s) { manager->SetTimeScale(s); }, kHintTimeScale, 0.3f);
        const engine::TweenHandle tween = _timeScaleTween;
        // A cancellation during the tween kills it at once instead of letting it run on to the
        // hint's scale.
        const engine::CancellationRegistration kill = token.Register([tween] { tween.Kill(); });
        co_await tween.AwaitCompletion();
        // The end of the await does not show whether the tween finished or was killed; asking the
        // token sends a cancelled hint to the handler before the pointer is attached.
        token.ThrowIfCancellationRequested();
        if (TutorialPointerWrapper* pointer = _pointer.Get())
            if (StuffItem* target = item.Get(); target && target->WholeView()) pointer->AttachTo(target->WholeView()->GetGameObject());
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    }
    if (cancelled) {
        // The scene's own ending cancels too: then nothing is left to restore.
        if (engine::Routines::CurrentLifetime().IsCancellationRequested()) throw engine::OperationCanceledException();
        // Reached when the hint alone was cancelled, by a later spawn or an interaction: the tween
        // may have stopped halfway, so the scale is set outright.
        _timeScaleManager->SetTimeScale(1);
    }
}

void TutorialManager::HandleSlice(StuffItem* item) {
    // Both subscriptions go at the first event, so an item that is cut and then deactivated is
    // handled once.
    Forget(item);
    engine::Routines::Start(_lifetime.Token(), [this, ref = engine::Ref<StuffItem>(item)] { return HandleItemInteraction(ref); })
        .Forget();
}

void TutorialManager::HandleDeactivate(StuffItemDeactivationEvent e) { HandleSlice(e.item); }

void TutorialManager::Forget(StuffItem* item) {
    if (!item) return;
    item->OnSlice().RemoveListener(Utils::Events::Listener<StuffItem*>(this, &TutorialManager::HandleSlice));
    item->OnDeactivate().RemoveListener(
        Utils::Events::Listener<StuffItemDeactivationEvent>(this, &TutorialManager::HandleDeactivate));
}

// The item is not consulted: whichever hint is current ends.
engine::Task<> TutorialManager::HandleItemInteraction(engine::Ref<StuffItem>) {
    if (_timescaleCTS) _timescaleCTS->Cancel();
    _timescaleCTS.reset();
    _timeScaleTween.Kill();
    if (TutorialPointerWrapper* pointer = _pointer.Get()) pointer->AttachTo(nullptr);
    // A finished hint's time scale stays in force for one more frame and up to the next fixed
    // update; only then does it return to 1.
    co_await engine::NextFrame();
    co_await engine::WaitForFixedUpdate();
    _timeScaleManager->SetTimeScale(1);
}

TutorialSlicingManager::~TutorialSlicingManager() { _lifetime.Cancel(); }

void TutorialSlicingManager::Inject(engine::Injector& in) {
    TutorialManagerBase::Inject(in);
    in.Resolve(_signalBus);
    in.ResolveId(_tutorialSlicesCount, TUTORIAL_SLICING_COUNT);
}

void TutorialSlicingManager::Initialize() {
    _signalBus->Subscribe<CommonItemSlicingSignal>(this, &TutorialSlicingManager::HandleSlicing);
}

void TutorialSlicingManager::Dispose() {
    _lifetime.Cancel();
    _signalBus->TryUnsubscribe<CommonItemSlicingSignal>(this, &TutorialSlicingManager::HandleSlicing);
}

void TutorialSlicingManager::HandleSlicing(const CommonItemSlicingSignal&) {
    ++_currentSlicesCount;
    // With a goal of 3, cuts 1 and 2 return here and cut 3 starts the ending; with a goal of zero
    // or less the first cut does.
    if (_currentSlicesCount < _tutorialSlicesCount) return;
    engine::Routines::Start(_lifetime.Token(), [this] { return EndAfterASecond(); }).Forget();
}

engine::Task<> TutorialSlicingManager::EndAfterASecond() {
    co_await engine::DelayMs(1000);
    ShowRewardScreen();
}

void TutorialInstaller::InstallBindings(engine::Container& container) {
    const auto remote = container.Resolve<::Services::RemoteConfig::IRemoteConfigService>();
    const long long steps = remote->GetValue(kStepsKey).LongValue();
    // Clamping precedes the narrowing cast: 5000000000 becomes INT_MAX, still positive, instead of
    // wrapping to an unrelated number.
    const int tutorialSteps = static_cast<int>(std::clamp<long long>(steps, INT_MIN, INT_MAX));
    // Zero or a negative number leaves out the hints only; the slicing goal below is installed
    // either way.
    if (tutorialSteps > 0)
        container.Bind<TutorialManager, engine::IInitializable, engine::IDisposable>()
            .FromMethod([pointer = _pointer, tutorialSteps](engine::Injector& in) {
                return std::make_shared<TutorialManager>(in.Resolve<Utils::TimeScale::TimeScaleManager>(),
                                                         in.Resolve<SpawningManager>(), pointer.Get(), tutorialSteps);
            })
            .AsSingle()
            .NonLazy();
    container.Install<MiniGamesTutorialInstaller<TutorialSlicingManager>>();
}

}  // namespace Game::MiniGames::ZuvurOvezu
