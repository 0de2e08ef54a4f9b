#pragma once

namespace Services::Ads {

// The banner was shown; the interface makes room for it.
struct BannerShowSignal {};

}  // namespace Services::Ads
