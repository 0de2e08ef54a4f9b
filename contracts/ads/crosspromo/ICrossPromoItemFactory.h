#pragma once
// Makes a promoted app's tile for a folder below ads (the games tab), which places it but knows neither its
// look nor what a tap does.
#include "contracts/ads/crosspromo/CrossPromoMiniGamesData.h"

namespace engine {
class Container;
class GameObject;
class Transform;
}  // namespace engine

namespace Game::Services::CrossPromo {

class ICrossPromoItemFactory {
public:
    virtual ~ICrossPromoItemFactory() = default;

    // A games-tab tile under `parent`, made in a child of `container`; null when it could not be made (logged).
    virtual engine::GameObject* CreateGamesTabItem(engine::Transform* parent, engine::Container& container,
                                                   const CrossPromoData& data) = 0;
};

}  // namespace Game::Services::CrossPromo
