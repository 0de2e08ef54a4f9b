#pragma once

namespace Game::Services::AdsMonetization {

// An interstitial was shown; showsCount counts them in this run.
struct InterShownSignal {
    int showsCount = 0;
};

}  // namespace Game::Services::AdsMonetization
