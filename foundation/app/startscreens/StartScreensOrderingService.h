#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/startscreens/IStartScreensOrderingService.h"

namespace Services::StartScreens {

// Listens as the chain of start screens will; there are no start screens to present yet, so the first
// main-game-state-applied signal only marks the run as presented.
class StartScreensOrderingService final : public IStartScreensOrderingService {
public:
    void Inject(engine::Injector& in);

    void Bootstrap() override;
    bool IsPresented() const { return isPresented; }

private:
    void StartPresenting();
    void HandlePresenterClose() {}
    void HandleDailyRewardClose() {}
    void HandleOfflineXPClose() {}

    std::shared_ptr<engine::SignalBus> _signalBus;
    bool isPresented = false;
};

}  // namespace Services::StartScreens
