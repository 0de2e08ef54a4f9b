#pragma once
// The coin balance, written through to the store on every change. Every gain and payment is announced
// twice, the UI signal first and then the in-game event, both after the store holds the new balance.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/KeyValueStore.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "pet/currency/ICurrencyService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Services::Currency {

class CurrencyService final : public ICurrencyService {
public:
    static constexpr std::string_view BALANCE_KEY = "CURRENCY/BALANCE";

    void Inject(engine::Injector& in);

    int Balance() const override { return _balance; }
    // Reads the stored balance, or the remote starting amount on a first launch; writes and fires nothing.
    void Bootstrap() override;
    // Sums stop at the largest balance; the signals carry what was credited. A negative value is refused.
    void Add(int value) override;
    void AddAnimated(int value, engine::Vector2 fromPos) override;
    // A negative price is refused, as it would credit coins.
    bool TryToReduce(int value, const std::string& placement) override;
    bool TryToReduce(int value, int& delta, const std::string& placement) override;

private:
    void SetBalance(std::int32_t value);
    void Credit(int value, bool isAnimated, engine::Vector2 fromPos);

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::int32_t _balance = 0;
};

}  // namespace Game::Services::Currency
