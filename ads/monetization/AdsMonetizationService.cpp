#include "ads/monetization/AdsMonetizationService.h"

namespace Game::Services::AdsMonetization {

engine::Task<bool> AdsMonetizationService::TryShowRewarded(std::string) {
    co_return false;
}

}  // namespace Game::Services::AdsMonetization
