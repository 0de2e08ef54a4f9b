// `--open pre-inter-alert`: the countdown alert that announces an interstitial, on its own.
#include "ads/monetization/PreInterAlert.h"
#include "engine/di/Container.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/QueueNavigator.h"

namespace Game::Services::AdsMonetization {
namespace {

engine::Task<> OpenPreInterAlert(engine::Container& project) {
    project.Resolve<Navigation::QueueNavigator>(Navigation::NavigatorsIds::RootAlerts)->Enqueue<PreInterAlert>();
    co_return;
}

const Navigation::Openers::Registration preInterAlertOpener{
    "pre-inter-alert", "the countdown that announces an interstitial and its coins", &OpenPreInterAlert};

}  // namespace
}  // namespace Game::Services::AdsMonetization
