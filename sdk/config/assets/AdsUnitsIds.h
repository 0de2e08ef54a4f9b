#pragma once
#include <string>

namespace Configs {

// Ad unit ids of one platform; credentials, so never logged.
struct AdsUnitsIds {
    std::string rewardedId;
    std::string interstitialId;
    std::string bannerId;
    std::string appOpenId;
};

}  // namespace Configs
