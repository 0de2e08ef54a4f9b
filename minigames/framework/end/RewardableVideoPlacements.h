#pragma once
// The placements live with the advertising contracts; the framework reads each game's result placement
// from there.
#include "contracts/ads/monetization/RewardableVideoPlacements.h"
