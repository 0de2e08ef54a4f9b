#pragma once
// Brings the game services up, in a fixed order, when the app has bootstrapped, then fires
// GameBootstrappedSignal. The order matters: the tutorial and start-screens services subscribe in their
// own bootstraps to signals that come later.
#include <memory>

#include "contracts/ads/crosspromo/ICrossPromoService.h"
#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/customization/service/ICustomizationPreviewService.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/startscreens/IStartScreensOrderingService.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/bootstrap/game/IBootstrapService.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/IOfflineExperienceService.h"
#include "pet/food/IFoodService.h"
#include "pet/needs/IPropertiesService.h"
#include "pet/rarity/IRarityService.h"
#include "pet/washing/IWashingService.h"
#include "progression/dailyreward/IDailyRewardService.h"
#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "progression/presents/IPresentService.h"

namespace Game::Services::Bootstrap {

class BootstrapService final : public IBootstrapService, public engine::IInitializable {
public:
    BootstrapService() = default;
    ~BootstrapService() override;
    BootstrapService(const BootstrapService&) = delete;
    BootstrapService& operator=(const BootstrapService&) = delete;

    void Inject(engine::Injector& in);

    // Subscribes Bootstrap to AppBootstrappedSignal.
    void Initialize() override;
    // Fire-and-forget. A step that throws ends the sequence there: the failure is logged with the step's
    // name, BootstrapFailedSignal reports it and GameBootstrappedSignal is not fired.
    void Bootstrap();

private:
    engine::Task<> Run();

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Food::IFoodService> _foodService;
    std::shared_ptr<Washing::IWashingService> _washingService;
    std::shared_ptr<Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<Currency::ICurrencyService> _currencyService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Experience::IExperienceService> _experienceService;
    std::shared_ptr<Customization::ICustomizationService> _customizationService;
    std::shared_ptr<Customization::ICustomizationPreviewService> _customizationPreviewService;
    std::shared_ptr<LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<DailyReward::IDailyRewardService> _dailyRewardService;
    std::shared_ptr<Experience::IOfflineExperienceService> _offlineExperienceService;
    std::shared_ptr<::Services::StartScreens::IStartScreensOrderingService> _startScreensOrderingService;
    std::shared_ptr<GameTasks::IGameTasksService> _gameTasksService;
    std::shared_ptr<MiniGames::IMiniGamesService> _miniGamesService;
    std::shared_ptr<Presents::IPresentService> _presentService;
    std::shared_ptr<Rarity::IRarityService> _rarityService;
    std::shared_ptr<CrossPromo::ICrossPromoService> _crossPromoService;
    // Ends a bootstrap still waiting when the service goes.
    engine::CancellationSource _lifetime;
};

}  // namespace Game::Services::Bootstrap
