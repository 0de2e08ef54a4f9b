#pragma once
// Cuts an ordinary item along the swipe and reports it for scoring.
#include "minigames/slicing/BaseItemSlicer.h"

namespace Game::MiniGames::ZuvurOvezu {

class CommonItemSlicer final : public BaseItemSlicer {
public:
    using BaseItemSlicer::BaseItemSlicer;
    void Slice(StuffRaycastHitData hit) override;
};

}  // namespace Game::MiniGames::ZuvurOvezu
