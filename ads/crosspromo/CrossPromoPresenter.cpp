/*
 * Swaps some interstitial requests for the promotion modal. Injection resolves the services and
 * subscribes to the bootstrap signal, whose handler reads the switch, the target and the
 * restricted placements. Until that handler has run, the switch is off and each request answers
 * false. A request passes the switch, the placement list and the counter, in that order, before a
 * modal is queued, and its task then lasts until that modal has closed.
 */
#include "ads/crosspromo/CrossPromoPresenter.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "ads/crosspromo/CrossPromoModal.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"

namespace Game::Services::CrossPromo {

using ::Services::RemoteValueReader;

void CrossPromoPresenter::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.TryResolve(_analyticsService);
    in.Resolve(_remoteConfig);
    in.Resolve(_appSessionService);
    in.ResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals);
    _signalBus->Subscribe<::Services::Bootstrap::AppBootstrappedSignal>(this,
                                                                         &CrossPromoPresenter::HandleAppBootstrapped);
    _isSubscribed = true;
}

// The flag makes a repeated call do nothing, and also one made before Inject has finished, when
// there may be no signal bus yet.
void CrossPromoPresenter::Dispose() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _signalBus->TryUnsubscribe<::Services::Bootstrap::AppBootstrappedSignal>(
        this, &CrossPromoPresenter::HandleAppBootstrapped);
}

void CrossPromoPresenter::HandleAppBootstrapped() {
    _sessionNumber = _appSessionService->GetSessionNumber();
    _showCrossPromoInter = RemoteValueReader::ReadBool(_remoteConfig->GetValue(kShowInterKey));
    _targetShownCount =
        RemoteValueReader::ReadLong(_remoteConfig->GetValue(_sessionNumber == 1 ? kFirstSessionKey : kFollowSessionKey));
    _cappedPlacements.clear();
    try {
        const auto json = nlohmann::json::parse(_remoteConfig->GetValue(kRestrictedKey).StringValue());
        // A JSON null leaves the list empty without an error. Text that does not parse, or a value
        // other than an array of strings, throws and so restricts nothing.
        if (!json.is_null()) _cappedPlacements = json.get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        engine::Log::Error("CrossPromoPresenter: \"{}\" is not a list of placements: {}", kRestrictedKey, e.what());
        _cappedPlacements.clear();
    }
}

bool CrossPromoPresenter::IsTargetRequest(std::int64_t count, std::int64_t target) {
    // A remainder by zero is undefined; 0 is the switch's "never".
    if (target == 0) return false;
    if (target == 1 || target == -1) return true;
    // The sign of the target does not matter: 6 % -3 is 0 and matches, while 5 % 3 is 2 and does
    // not.
    return count % target == 0;
}

engine::Task<bool> CrossPromoPresenter::TryShowPromoInsteadInter(std::string placement) {
    if (!_showCrossPromoInter) co_return false;
    if (std::find(_cappedPlacements.begin(), _cappedPlacements.end(), placement) != _cappedPlacements.end())
        co_return false;
    // Counted only after both checks above, so a restricted placement does not bring the next
    // modal nearer.
    ++_interstitialShownCount;
    if (!IsTargetRequest(_interstitialShownCount, _targetShownCount)) co_return false;
    CrossPromoModal* modal = _modalsNavigator->Enqueue<CrossPromoModal>();
    if (_analyticsService) _analyticsService->TrackEvent("cross_promo_popup", "promo_modal_show");
    if (!modal) co_return false;
    // The wait runs on this shared task, held in the coroutine's own frame; the modal pointer is
    // not used after this line.
    engine::SharedTask<bool> closed = modal->ModalClosed();
    co_return co_await closed;
}

}  // namespace Game::Services::CrossPromo
