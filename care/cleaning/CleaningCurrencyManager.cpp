/*
 * Reads the price of a piece once at start, then listens to the state machine and pays at the end
 * of each pull that took a piece off. Initialize and Dispose add and remove the same listener,
 * with a flag to pair them.
 */
#include "care/cleaning/CleaningCurrencyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "care/cleaning/CleaningStateMachine.h"
#include "engine/core/Log.h"
#include "pet/currency/ICurrencyService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Care::Cleaning {

void CleaningCurrencyManager::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_currencyService);
    in.Resolve(_stateMachine);
}

void CleaningCurrencyManager::Initialize() {
    const std::int64_t coins = _remoteConfigService->GetValue(kCoinsKey).LongValue();
    // Clamped before narrowing, so 3000000000 becomes 2147483647 instead of wrapping to a negative
    // price.
    _coinsByCleaning = static_cast<int>(std::clamp<std::int64_t>(coins, std::numeric_limits<int>::min(),
                                                                 std::numeric_limits<int>::max()));
    if (_coinsByCleaning < 0) {
        engine::Log::Warning("Cleaning: \"{}\" is {}; a cleaned piece pays nothing", kCoinsKey, _coinsByCleaning);
        _coinsByCleaning = 0;
    }
    _stateMachine->OnCleaningEnd().AddListener({this, &CleaningCurrencyManager::HandleCleaningEnd});
    _listening = true;
}

void CleaningCurrencyManager::Dispose() {
    // A Dispose without Initialize, or a second one, does nothing.
    if (!_listening) return;
    _listening = false;
    _stateMachine->OnCleaningEnd().RemoveListener({this, &CleaningCurrencyManager::HandleCleaningEnd});
}

void CleaningCurrencyManager::HandleCleaningEnd(CleaningEventData data) {
    const auto* dirt = data.dirt.Get();
    // A pull also ends when the finger lifts with the piece still attached, and that earns
    // nothing.
    if (!dirt || dirt->IsAttached() || _coinsByCleaning <= 0) return;
    _currencyService->AddAnimated(_coinsByCleaning, data.screenPos);
}

}  // namespace Game::Care::Cleaning
