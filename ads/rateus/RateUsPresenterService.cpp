/*
 * Counts context switches and games-screen showings from their events, and starts a wait when
 * either count meets its target. Inject loads the stored answer and subscribes; the
 * app-bootstrapped signal then supplies the targets. The wait polls each frame until the screen is
 * free, then queues the modal. Dispose ends both the wait and the listening.
 */
#include "ads/rateus/RateUsPresenterService.h"

#include "ads/rateus/RateUsModal.h"
#include "care/customization/presenter/PresenterScreen.h"
#include "engine/async/Delay.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "home/contexts/ContextControlSystem.h"
#include "progression/levelup/LevelUpScreen.h"

namespace Services::RateUs {

using Game::Contexts::ContextController::ContextChangeEventInfo;
using Game::Contexts::ContextController::ContextControlSystem;

void RateUsPresenterService::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_signalBus);
    in.ResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
    in.ResolveId(_modalNavigator, Navigation::NavigatorsIds::RootModals);
    // Read once, so an answer given during this run does not stop the run's other target.
    wasRateUsDone = in.Resolve<engine::KeyValueStore>()->GetInt(Ads::RateUs::RateUsModal::RATE_US_KEY, 0) == 1;

    _signalBus->Subscribe<Bootstrap::AppBootstrappedSignal>(this,
                                                            &RateUsPresenterService::HandleAppBootstrapComplete);
    _signalBus->Subscribe<Game::Services::MiniGames::GamesScreenShownEvent>(
        this, &RateUsPresenterService::HandleGamesScreenShown);
    // This event is static and can outlive the service, so Dispose has to remove the listener.
    ContextControlSystem::OnContextChanged().AddListener({this, &RateUsPresenterService::HandleContextChange});
    _isSubscribed = true;
}

void RateUsPresenterService::Dispose() {
    // Cancelled before the early return, so a wait is ended whatever the subscription state. A
    // second Dispose changes nothing more.
    _lifetime.Cancel();
    if (!_isSubscribed) return;
    _isSubscribed = false;
    ContextControlSystem::OnContextChanged().RemoveListener({this, &RateUsPresenterService::HandleContextChange});
    _signalBus->TryUnsubscribe<Bootstrap::AppBootstrappedSignal>(
        this, &RateUsPresenterService::HandleAppBootstrapComplete);
    _signalBus->TryUnsubscribe<Game::Services::MiniGames::GamesScreenShownEvent>(
        this, &RateUsPresenterService::HandleGamesScreenShown);
}

// Until this runs both targets are 0, which no count can equal, as each is raised to at least 1
// before it is compared.
void RateUsPresenterService::HandleAppBootstrapComplete() {
    switchStateTargetCount = static_cast<int>(RemoteValueReader::ReadLong(_remoteConfigService->GetValue("numberOfSwitchBeforeRateUs")));
    gamesScreenShownTargetCount =
        static_cast<int>(RemoteValueReader::ReadLong(_remoteConfigService->GetValue("gamesScreenShownBeforeRateUs")));
}

void RateUsPresenterService::HandleGamesScreenShown(const Game::Services::MiniGames::GamesScreenShownEvent& event) {
    if (event.isInterShown) return;
    ++gamesScreenShownCount;
    // Equality, not "at least", makes this ask once a run: with a target of 3 the third showing
    // asks and the fourth does not.
    if (gamesScreenShownCount == gamesScreenShownTargetCount && !wasRateUsDone) ShowModal();
}

void RateUsPresenterService::HandleContextChange(const ContextChangeEventInfo& info) {
    if (!info.IsChangedByButtons) return;
    ++switchStateCount;
    if (switchStateCount == switchStateTargetCount && !wasRateUsDone) ShowModal();
}

void RateUsPresenterService::ShowModal() {
    ShowModalWhenFree().Forget();
}

engine::Task<> RateUsPresenterService::ShowModalWhenFree() {
    auto blocked = [this] { return IsBlocked(); };
    const engine::CancellationToken lifetime = _lifetime.Token();
    // Cancelling the token ends the coroutine here, so nothing is queued after Dispose.
    co_await engine::WaitWhile(blocked, engine::Phase::Update, lifetime);
    _modalNavigator->Enqueue<Ads::RateUs::RateUsModal>();
}

bool RateUsPresenterService::IsBlocked() const {
    using UI::Root::ScreensNavigator::Screens::LevelUp::LevelUpScreen;
    using UI::Root::ScreensNavigator::Screens::Presenter::PresenterScreen;
    if (_modalNavigator->GetCurrent() != nullptr) return true;
    Navigation::StackScreen* current = _stackNavigator->GetCurrent();
    // The casts also match derived screens, and give null for an empty stack. Only the current
    // screen counts, not those it covers.
    return dynamic_cast<LevelUpScreen*>(current) != nullptr || dynamic_cast<PresenterScreen*>(current) != nullptr;
}

}  // namespace Services::RateUs
