/*
 * Gathers the game-level service bindings into one call by running a list of smaller installers on
 * the same container. Two modal openers are bound directly in the middle of the list. Nothing is
 * resolved or started in this code: it only records bindings, and the objects are reached later
 * through the container.
 */
#include "app/installers/GameServicesInstaller.h"

#include "ads/crosspromo/CrossPromoPresenterInstaller.h"
#include "ads/crosspromo/CrossPromoServiceInstaller.h"
#include "ads/monetization/AdsMonetizationServiceInstaller.h"
#include "app/installers/LevelsRewardsServiceInstaller.h"
#include "home/contexts/ContextControllerProjectLevelInstaller.h"
#include "customization/preview/CustomizationPreviewServiceInstaller.h"
#include "customization/service/CustomizationServiceInstaller.h"
#include "ads/rateus/RateUsPresenterServiceInstaller.h"
#include "foundation/app/startscreens/StartScreensOrderingServiceInstaller.h"
#include "foundation/app/tutorial/TutorialServiceInstaller.h"
#include "app/bootstrap/game/BootstrapInstaller.h"
#include "minigames/framework/MiniGamesServiceInstaller.h"
#include "minigames/garden/GardenLoaderInstaller.h"
#include "minigames/framework/PlayMiniGameModalOpener.h"
#include "pet/currency/CurrencyServiceInstaller.h"
#include "pet/events/InGameEventsInstaller.h"
#include "pet/experience/ExperienceServiceInstaller.h"
#include "pet/food/FoodServiceInstaller.h"
#include "pet/needs/PropertiesServicesInstaller.h"
#include "pet/rarity/RarityServiceInstaller.h"
#include "pet/shops/ShopsServiceInstaller.h"
#include "pet/stats/GameStatsServiceInstaller.h"
#include "pet/washing/WashingServiceInstaller.h"
#include "progression/dailyreward/DailyRewardServiceInstaller.h"
#include "progression/gametasks/GameTasksServiceInstaller.h"
#include "progression/notifications/NotificationProviderServiceInstaller.h"
#include "progression/offline/OfflineExperienceServiceInstaller.h"
#include "progression/presents/PresentServiceInstaller.h"
#include "progression/rewardmodal/RewardModalOpener.h"

namespace app {

// Each Install call names a type and passes no arguments, so an installer that needs a value, as
// ConfigsInstaller needs its asset directory, does not fit this form as it stands. A new service
// usually means one more line here and its include above; the header's comment lists the order and
// has to be kept in step.
void GameServicesInstaller::InstallBindings(engine::Container& container) {
    container.Install<Game::InGameEvents::InGameEventsInstaller>();
    container.Install<Game::Contexts::ContextController::ContextControllerProjectLevelInstaller>();
    container.Install<Game::Services::Bootstrap::BootstrapInstaller>();
    container.Install<Services::RateUs::RateUsPresenterServiceInstaller>();
    container.Install<Game::Services::Properties::PropertiesServicesInstaller>();
    container.Install<Game::Services::Food::FoodServiceInstaller>();
    container.Install<Game::Services::Washing::WashingServiceInstaller>();
    container.Install<Services::Tutorial::TutorialServiceInstaller>();
    container.Install<Game::Services::AdsMonetization::AdsMonetizationServiceInstaller>();
    container.Install<Game::Services::Currency::CurrencyServiceInstaller>();
    container.Install<Game::Services::Shops::ShopsServiceInstaller>();
    // Bound under the interface alone, unlike the analytics service, which is also bound under its
    // concrete type. Code that wants the opener should therefore ask for IPlayMiniGameModalOpener.
    // AsSingle makes those who ask share one object.
    container.Bind<Game::MiniGames::IPlayMiniGameModalOpener>().To<Game::MiniGames::PlayMiniGameModalOpener>().AsSingle();
    // The same pattern as the opener above: callers depend on IRewardModalOpener, so the class
    // behind it can be swapped in this one place.
    container.Bind<Game::Progression::RewardModal::IRewardModalOpener>()
        .To<Game::Progression::RewardModal::RewardModalOpener>()
        .AsSingle();
    container.Install<Game::Services::Notifications::NotificationProviderServiceInstaller>();
    container.Install<Game::Services::GameStats::GameStatsServiceInstaller>();
    container.Install<Game::Services::Experience::ExperienceServiceInstaller>();
    container.Install<Game::Services::Customization::CustomizationServiceInstaller>();
    container.Install<Game::Services::Customization::CustomizationPreviewServiceInstaller>();
    container.Install<LevelsRewardsServiceInstaller>();
    container.Install<Game::Services::DailyReward::DailyRewardServiceInstaller>();
    container.Install<Game::Services::OfflineExperience::OfflineExperienceServiceInstaller>();
    container.Install<Services::StartScreens::StartScreensOrderingServiceInstaller>();
    container.Install<Game::Services::GameTasks::GameTasksServiceInstaller>();
    container.Install<Game::Services::Presents::PresentServiceInstaller>();
    container.Install<Game::Services::MiniGames::MiniGamesServiceInstaller>();
    // GardenServicesInstaller installs this loader too, together with the garden's ads and rewards
    // adapters. Those two adapters are not bound in this function, so a change to how the garden
    // is wired has to consider both places.
    container.Install<Game::MiniGames::Garden::GardenLoaderInstaller>();
    container.Install<Game::Services::Rarity::RarityServiceInstaller>();
    container.Install<Game::Services::CrossPromo::CrossPromoServiceInstaller>();
    container.Install<Game::Services::CrossPromo::CrossPromoPresenterInstaller>();
}

}  // namespace app
