#pragma once
#include <memory>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/customization/presenter/IPresenterScreenPresenter.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "engine/async/Task.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"

namespace Game::Services::Customization {

// The start-up presentation of the rewards still queued: the presenter screen on the root stack, then
// PresenterClosedSignal once it has gone (at once when nothing is queued).
class PresenterScreenPresenter final : public IPresenterScreenPresenter {
public:
    void Inject(engine::Injector& in);
    void Present() override;

private:
    static engine::Task<> PresentQueue(std::shared_ptr<IPresenterScreenOpener> opener,
                                       std::shared_ptr<engine::SignalBus> signalBus);

    std::shared_ptr<LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<IPresenterScreenOpener> _opener;
    std::shared_ptr<engine::SignalBus> _signalBus;
};

}  // namespace Game::Services::Customization
