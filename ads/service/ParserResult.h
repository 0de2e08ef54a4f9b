#pragma once
#include <vector>

namespace Services::Ads {

// The interstitial and banner rules of one run. All zero until the rules are read: no timeouts, no banner.
struct ParserResult {
    int interAfterRewardDelay = 0;
    std::vector<int> interTimeoutForInterCount;
    std::vector<int> interTimeoutForInterCountFirstSession;
    int interTimeout = 0;
    bool bannerEnabled = false;

    bool operator==(const ParserResult&) const = default;
};

}  // namespace Services::Ads
