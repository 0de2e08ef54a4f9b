/*
 * Keeps the coin count in memory and copies it to the store at each change. Bootstrap has to run
 * before the first gain or payment, which would otherwise count from 0 and overwrite the stored
 * coins. Gains meet in Credit and payments in the two-argument TryToReduce; both then go through
 * SetBalance, the one place that writes the store. A refused call changes and fires nothing.
 */
#include "pet/currency/CurrencyService.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/signals/Signals.h"
#include "pet/currency/CurrencyAddSignal.h"
#include "pet/currency/CurrencyReduceSignal.h"
#include "pet/events/CurrencyAddedEvent.h"
#include "pet/events/CurrencyReducedEvent.h"

namespace Game::Services::Currency {
namespace {

constexpr std::int32_t kMaxBalance = std::numeric_limits<std::int32_t>::max();

}  // namespace

void CurrencyService::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_signalBus);
    in.Resolve(_store);
}

void CurrencyService::Bootstrap() {
    if (_store->HasKey(BALANCE_KEY)) {
        _balance = _store->GetInt(BALANCE_KEY, 0);
        // The correction stays in memory; the store keeps the negative number until the next gain
        // or payment overwrites it.
        if (_balance < 0) {
            engine::Log::Warning("Stored coin balance {} is below 0; it reads as 0", _balance);
            _balance = 0;
        }
        return;
    }
    const std::int64_t initial = _remoteConfigService->GetValue("initialCoinsCount").LongValue();
    // Bounded in 64 bits before the cast, which would otherwise wrap a large amount into a small
    // or negative one. The result is not stored, so until the first gain or payment each launch
    // takes the remote amount afresh.
    _balance = static_cast<std::int32_t>(std::clamp<std::int64_t>(initial, 0, kMaxBalance));
    if (_balance != initial)
        engine::Log::Warning("Remote \"initialCoinsCount\" {} is outside 0..{}; a new player starts with {}",
                             initial, kMaxBalance, _balance);
}

void CurrencyService::Add(int value) {
    Credit(value, false, {0, 0});
}

void CurrencyService::AddAnimated(int value, engine::Vector2 fromPos) {
    Credit(value, true, fromPos);
}

bool CurrencyService::TryToReduce(int value, const std::string& placement) {
    if (value < 0) {
        engine::Log::Error("Refused a coin payment of {} for \"{}\": a price cannot be negative", value,
                           placement);
        return false;
    }
    // A price equal to the balance is paid and leaves 0.
    if (_balance < value) return false;
    SetBalance(_balance - value);
    _signalBus->Fire(CurrencyReduceSignal{value, placement});
    _signalBus->Fire(InGameEvents::CurrencyReducedEvent{value});
    return true;
}

bool CurrencyService::TryToReduce(int value, int& delta, const std::string& placement) {
    // A refusal leaves the balance as it was, so the shortfall can be taken from it afterwards: a
    // price of 100 against 40 coins gives 60.
    const bool paid = TryToReduce(value, placement);
    // Both are at least 0 here, so the difference cannot overflow.
    delta = paid || value < 0 ? 0 : value - _balance;
    return paid;
}

void CurrencyService::SetBalance(std::int32_t value) {
    _balance = value;
    _store->SetInt(BALANCE_KEY, _balance);
}

void CurrencyService::Credit(int value, bool isAnimated, engine::Vector2 fromPos) {
    if (value < 0) {
        engine::Log::Error("Refused a coin gain of {}: a gain cannot be negative", value);
        return;
    }
    // Compares with the room left because adding first could overflow; the room itself cannot, as
    // the balance is at least 0. With room for 5, a gain of 100 credits 5.
    const int credited = std::min(value, kMaxBalance - _balance);
    if (credited < value)
        engine::Log::Warning("Coin balance is full: {} of a gain of {} were credited", credited, value);
    SetBalance(_balance + credited);
    _signalBus->Fire(CurrencyAddSignal{credited, isAnimated, fromPos});
    _signalBus->Fire(InGameEvents::CurrencyAddedEvent{credited});
}

}  // namespace Game::Services::Currency
