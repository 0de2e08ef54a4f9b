#pragma once
// Pays "coinsByCleaning" for every piece a pull takes off; the coins fly from where the finger lifted.
#include <memory>

#include "care/cleaning/CleaningEventData.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::Currency {
class ICurrencyService;
}

namespace Game::Care::Cleaning {

class CleaningStateMachine;

class CleaningCurrencyManager final : public engine::IInitializable, public engine::IDisposable {
public:
    static constexpr std::string_view kCoinsKey = "coinsByCleaning";

    void Inject(engine::Injector& in);
    // A negative amount would take coins: it pays nothing, with a warning.
    void Initialize() override;
    void Dispose() override;

    int CoinsByCleaning() const { return _coinsByCleaning; }

private:
    void HandleCleaningEnd(CleaningEventData data);

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Services::Currency::ICurrencyService> _currencyService;
    std::shared_ptr<CleaningStateMachine> _stateMachine;
    int _coinsByCleaning = 0;
    bool _listening = false;
};

}  // namespace Game::Care::Cleaning
