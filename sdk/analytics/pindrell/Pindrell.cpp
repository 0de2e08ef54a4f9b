#include "sdk/analytics/pindrell/Pindrell.h"

#include <exception>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "sdk/studio/ServiceAddress.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk {
namespace {

PurchaseStorage& StorageOf(Pindrell::State& state) {
    if (!state._storage) state._storage = std::make_shared<PurchaseStorage>();
    return *state._storage;
}

void KeepPending(const engine::ProductRecord& product) {
    PurchaseStorage& storage = StorageOf(Pindrell::GetState());
    storage.AddPurchase(product, false);
    storage.SavePurchases();
}

engine::Task<> Report(std::shared_ptr<PindrellApi> api, engine::ProductRecord product) {
    try {
        co_await api->TryCollectPurchase(product);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("Reporting the purchase of \"{}\" failed: {}", product.id, e.what());
        KeepPending(product);
    }
}

}  // namespace

Pindrell::State& Pindrell::GetState() {
    return Tirvel::State().Module<State>();
}

void Pindrell::Initialize(std::optional<std::string> analyticsInstanceId) {
    if (!Tirvel::IsInitialized()) {
        engine::Log::Error("Pindrell require TirvelSdk initialization");
        return;
    }
    State& state = GetState();
    if (state._api) return;
    const auto address = ServiceAddress::FromSetting(TirvelState::kPindrellAddressSetting,
                                                     Tirvel::State().GetOptions().pindrellAddress);
    if (!address) return;
    state._api = std::make_shared<PindrellApi>(*address, Tirvel::Token(), std::move(analyticsInstanceId),
                                               state.requestTimeoutSeconds);
    state._storage = std::make_shared<PurchaseStorage>();
    engine::Routines::Start(state.lifetime.Token(), [] { return ResendPurchases(); }).Forget();
}

void Pindrell::TrackPurchaseEvent(engine::ProductRecord product) {
    State& state = GetState();
    if (!state._api) {
        // Kept until a run with a reporting client sends it.
        KeepPending(product);
        return;
    }
    engine::Routines::Start(state.lifetime.Token(), [api = state._api, product = std::move(product)] {
        return Report(api, product);
    }).Forget();
}

engine::Task<> Pindrell::ResendPending() {
    State& state = GetState();
    const std::shared_ptr<PindrellApi> api = state._api;
    const std::shared_ptr<PurchaseStorage> storage = state._storage;
    if (!api || !storage) co_return;
    bool changed = false;
    for (const auto& product : storage->GetPurchases(false)) {
        try {
            co_await api->TryCollectPurchase(product);
            storage->RemovePurchase(product, false);
            changed = true;
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            engine::Log::Warning("Re-sending the purchase of \"{}\" failed; it stays pending: {}", product.id, e.what());
        }
    }
    const auto restored = storage->GetPurchases(true);
    if (!restored.empty()) {
        try {
            co_await api->TryCollectPurchasesRestore(restored);
            for (const auto& product : restored) storage->RemovePurchase(product, true);
            changed = true;
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            engine::Log::Warning("Reporting the restored purchases failed; they stay stored: {}", e.what());
        }
    }
    if (changed) storage->SavePurchases();
}

engine::Task<> Pindrell::ResendPurchases() {
    for (;;) {
        co_await engine::DelayMs(kResendIntervalMs);
        co_await ResendPending();
    }
}

}  // namespace TirvelSdk
