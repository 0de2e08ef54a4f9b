#pragma once
// The game's signals, fired on the scene's bus; each is declared by the installer of whoever fires it, with
// no subscriber required.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace Game::MiniGames::ZuvurOvezu {

class StuffItem;

struct BaseItemSlicingSignal {
    engine::Ref<StuffItem> item;
    bool isManual = false;  // the player's swipe cut it, not another item's effect
};

struct CommonItemSlicingSignal : BaseItemSlicingSignal {};

struct DangerItemSlicedSignal : BaseItemSlicingSignal {};

struct SpecialItemSlicingSignal : BaseItemSlicingSignal {
    int hitsCount = 0;  // every rubbing hit of the scene so far
};

struct SpecialItemHitSignal {
    engine::Ref<StuffItem> item;
    int hitsCount = 0;
};

struct ComboSignal {
    int count = 0;
    engine::Vector3 worldPos;
};

}  // namespace Game::MiniGames::ZuvurOvezu
