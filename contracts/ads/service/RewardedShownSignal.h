#pragma once

namespace Services::Ads {

// A rewarded advert was watched and its reward granted.
struct RewardedShownSignal {};

}  // namespace Services::Ads
