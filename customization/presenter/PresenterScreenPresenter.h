#pragma once
#include <memory>

#include "engine/di/Injector.h"
#include "contracts/customization/presenter/IPresenterScreenPresenter.h"
#include "engine/signals/SignalBus.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"

namespace Game::Services::Customization {

// Presents the rewards queued by level-ups. There is no presenter screen yet, so presenting only
// reports it closed.
class PresenterScreenPresenter final : public IPresenterScreenPresenter {
public:
    void Inject(engine::Injector& in);
    void Present() override;

private:
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
};

}  // namespace Game::Services::Customization
