#pragma once
// The look of the rate-us modal: a dimmed backdrop that catches every touch, and a card with a heart, a
// title, a line of text, a row of five star buttons, the rate button and a round close button. For the
// modals queue's template list.
#include "engine/core/Prefab.h"

namespace Ads::RateUs {

engine::Prefab RateUsModalPrefab();

}  // namespace Ads::RateUs
