#pragma once

namespace Services::Ads {

// An interstitial was shown to its end.
struct InterstitialShownSignal {};

}  // namespace Services::Ads
