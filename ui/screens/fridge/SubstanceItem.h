#pragma once
// One substance on a fridge shelf: its picture, its price (or the count held) and a button. A press buys
// one first when none is held, then opens the melting screen for it.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "pet/food/FoodRecord.h"
#include "sdk/config/data/SubstanceShopItem.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "ui/kit/food/FoodView.h"

namespace engine {
class Button;
class Container;
class Transform;
}  // namespace engine
namespace Navigation {
class StackNavigator;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::Offers {
class ShopPriceBadges;
}

namespace UI::Screens::Fridge {

struct SubstancePressGate;

class SubstanceItem final : public UI::Components::FoodView {
public:
    using SubstanceShopItem = Configs::RemoteConfig::Data::Shops::SubstanceShopItem;

    // A sub-container of `container` holds the item's food type and shop item; the template is built
    // under `parent` through it. Null (logged) when the template fails or has no item.
    static SubstanceItem* CreateFromTemplate(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                             engine::Container& container, SubstanceShopItem shopItem);
    // The kit's look: a round plate with the substance on it and the price badge under it.
    static engine::Prefab Template();

    engine::Ref<engine::Button> _substanceButton;
    engine::Ref<Services::Offers::ShopPriceBadges> _priceBadges;

    Utils::Events::Event<FoodType>& OnSubstancePressed() { return _onSubstancePressed; }
    const SubstanceShopItem& ShopItem() const { return _shopItem; }
    int HeldCount() const;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;
    engine::Task<> HandlePress();

private:
    engine::Task<> Press();
    // The stored record, read again each time: a record of count 0 made before buying is not the one
    // that buying adds to.
    std::shared_ptr<Game::Services::Food::FoodRecord> ReadRecord() const;

    // The item's own sub-container, made for it alone.
    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<Services::Analytics::IAnalyticsService> _analytics;
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
    std::shared_ptr<SubstancePressGate> _gate;
    SubstanceShopItem _shopItem;
    Utils::Events::InvokableEvent<FoodType> _onSubstancePressed;
    std::shared_ptr<Game::Services::Food::FoodRecord> _record;
    engine::Callbacks<>::Id _buttonListener = 0;
};

}  // namespace UI::Screens::Fridge
