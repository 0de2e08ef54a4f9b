#pragma once
// The look of the rate-us modal: a dimmed backdrop that catches every touch, and a card with a heart,
// five stars, a title, a line of text, the rate button and a round close button. For the modals queue's
// template list.
#include "engine/core/Prefab.h"

namespace Ads::RateUs {

engine::Prefab RateUsModalPrefab();

}  // namespace Ads::RateUs
