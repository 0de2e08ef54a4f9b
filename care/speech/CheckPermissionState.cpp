/*
 * Decides when the microphone may be used and whether the player has to be asked first. Entering
 * starts a detached coroutine that waits for the main screen, remembers it, and then polls until
 * tutorial, modal, screen, context and tab all allow the question. A granted permission or a
 * used-up request limit passes control straight to the machine, while otherwise only an accepted
 * request does.
 */
#include "care/speech/CheckPermissionState.h"

#include <cstdint>
#include <exception>

#include "care/speech/AudioRepeaterStateMachine.h"
#include "engine/async/Delay.h"
#include "engine/data/KeyValueStore.h"
#include "engine/platform/IPermissions.h"
#include "foundation/app/settings/ISettingsService.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/observer/NavigatorObserver.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Care::Speech {

using Services::Tutorial::TutorialStep;

void CheckPermissionState::Inject(engine::Injector& in) {
    in.Resolve(_settingsService);
    in.ResolveId(_modalNavigator, Navigation::NavigatorsIds::RootModals);
    std::shared_ptr<AudioRepeaterStateMachine> machine;
    in.Resolve(machine);
    // Kept weakly, so this state does not keep the machine alive. It is locked again before each
    // use.
    _machine = machine;
    in.Resolve(_tutorialService);
    in.Resolve(_navigatorObserver);
    in.Resolve(_analyticsService);
    in.Resolve(_remoteConfigService);
    in.Resolve(_permissions);
    in.Resolve(_store);
    in.Resolve(_screens);
}

void CheckPermissionState::Enter() { WaitForMainScreen().Forget(); }

engine::Task<> CheckPermissionState::WaitForMainScreen() {
    // Keeps the state alive while the coroutine is suspended. The awaited CheckPermission depends
    // on this too, since its predicate captures the bare this pointer.
    const auto self = shared_from_this();
    auto observer = _navigatorObserver;
    auto screens = _screens;
    auto onMain = [observer, screens] {
        return screens->IsMainScreen(observer->GetRootNavigator()->GetCurrent());
    };
    co_await engine::WaitUntil(onMain, engine::Phase::Update, _cancellationTokenSource.Token());
    _mainScreen = engine::Ref<Navigation::StackScreen>(_navigatorObserver->GetRootNavigator()->GetCurrent());
    co_await CheckPermission();
}

bool CheckPermissionState::TutorialAllows() const {
    const bool afterSquishing = _remoteConfigService->GetValue(kAfterSquishingKey).BoolValue();
    const bool early = _remoteConfigService->GetValue(kEarlyKey).BoolValue();
    const bool reached = afterSquishing ? _tutorialService->IsStepCompleted(TutorialStep::Squishing)
                                        : _tutorialService->IsGameFlowTutorialCompleted();
    // With both settings off, the game flow and the sleeping step must be done. With both on,
    // squishing alone is enough.
    return reached && (early || _tutorialService->IsStepCompleted(TutorialStep::Sleeping));
}

bool CheckPermissionState::MayAsk() const {
    if (!TutorialAllows() || _navigatorObserver->GetCurrentModal()) return false;
    // Any screen over the main screen (a level-up, a presenter) holds the question back.
    auto* root = _navigatorObserver->GetRootNavigator()->GetCurrent();
    // The null check comes first, since a missing root must not match an empty remembered screen.
    if (!root || root != _mainScreen.Get()) return false;
    if (!_screens->IsMoodContext(_navigatorObserver->GetCurrentQuorbelineNavigatorScreen())) return false;
    auto* tab = _screens->CurrentTab(*root);
    return tab && _screens->IsPetTab(tab);
}

engine::Task<> CheckPermissionState::CheckPermission() {
    auto mayAsk = [this] { return MayAsk(); };
    co_await engine::WaitUntil(mayAsk, engine::Phase::Update, _cancellationTokenSource.Token());
    const bool granted = _permissions->HasMicrophone();
    const auto limit = static_cast<std::int32_t>(_remoteConfigService->GetValue(kRequestsLimitKey).LongValue());
    const std::int32_t count = _store->GetInt(REQUESTS_COUNT_KEY, 0);
    // A limit of zero or less means the player is never asked. At the limit the machine is started
    // even without the permission.
    if (count >= limit || granted) {
        if (auto machine = _machine.lock()) machine->SetDependencies().Forget();
        co_return;
    }
    // The flag is false at every start, so the request is offered at most once a run.
    if (_settingsService->IsTruGetMicroPermission()) co_return;
    // Set before the popup opens, so entering the state again while it is open cannot ask twice.
    _settingsService->SetIsTruGetMicroPermission(true);

    bool answer = false;
    try {
        answer = co_await _screens->RequestPermission(*_modalNavigator);
        _analyticsService->TrackEvent("mic_popup", answer ? "accept" : "decline");
    } catch (const engine::OperationCanceledException&) {
        // Leaves before the count is raised, so a cancelled request costs the player none of the
        // allowed ones.
        throw;
    } catch (const std::exception&) {
        // Closed unanswered: counted like a refusal.
    }
    // Stored for a refusal as well as an acceptance, and saved before the machine starts.
    _store->SetInt(REQUESTS_COUNT_KEY, count + 1);
    _store->Save();
    if (answer)
        if (auto machine = _machine.lock()) machine->SetDependencies().Forget();
}

}  // namespace Game::Care::Speech
