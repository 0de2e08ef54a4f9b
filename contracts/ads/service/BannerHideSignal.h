#pragma once

namespace Services::Ads {

// The banner was hidden; the interface takes its room back.
struct BannerHideSignal {};

}  // namespace Services::Ads
