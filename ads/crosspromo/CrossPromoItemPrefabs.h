#pragma once
// The looks of a promoted app's tile: a row among the games tab's tiles, and a card in the promotion
// screen's grid. Both carry a CrossPromoItem.
#include "contracts/ads/crosspromo/ICrossPromoItemFactory.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector2.h"

namespace Game::Services::CrossPromo {

class CrossPromoItemPrefabs {
public:
    static constexpr engine::Vector2 kGridCell{440, 520};

    static engine::Prefab GamesTabItem();
    static engine::Prefab GridItem();
};

// Makes the games tab's tiles from GamesTabItem.
class CrossPromoItemFactory final : public ICrossPromoItemFactory {
public:
    engine::GameObject* CreateGamesTabItem(engine::Transform* parent, engine::Container& container,
                                           const CrossPromoData& data) override;
};

}  // namespace Game::Services::CrossPromo
