#pragma once
// The kitchen's fridge: every substance the shop offers, in list order, cut into one group per shelf,
// each with its price. Choosing one (buying it first when none is held) opens the melting screen.
#include <memory>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/sdk/config/data/FoodType.h"
#include "sdk/config/data/SubstanceShopItem.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Button;
class Container;
class GameObject;
class Injector;
}  // namespace engine
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace UI::Components {
class Shelf;
class ShelfCell;
}  // namespace UI::Components

namespace UI::Screens::Fridge {

class SubstanceItem;
struct SubstancePressGate;

class FridgeScreen final : public UI::Kit::Screens::FadingStackScreen {
public:
    static constexpr Navigation::ScreenTypeName<FridgeScreen> TypeName{"UI.Screens.Fridge.FridgeScreen"};
    static constexpr const char* RC_SUBSTANCES_SHOP_KEY = "substancesShop";
    static constexpr int MaxPageSize = 3;
    using FoodType = Configs::RemoteConfig::Data::Foods::FoodType;
    using SubstanceShopItem = Configs::RemoteConfig::Data::Shops::SubstanceShopItem;

    static engine::Prefab Prefab();
    // The page size and the group of every shelf for this many items on this many shelves.
    struct Split {
        int pageSize = 1;
        std::vector<int> groups;
    };
    static Split SplitOnShelves(int itemsCount, int shelvesCount);

    engine::Prefab _itemTemplate;
    std::vector<engine::Ref<UI::Components::Shelf>> _shelves;
    engine::Ref<engine::GameObject> _emptyCard;

    Utils::Events::Event<FoodType>& OnSubstancePressed() { return _onSubstancePressed; }
    const std::vector<SubstanceItem*>& Items() const { return _items; }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnBecameActive() override;

private:
    std::vector<SubstanceShopItem> ReadShopItems() const;
    void Fill();

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::Container> _diContainer;
    // The items' parent container: the scene's food pictures and the press gate live there.
    std::shared_ptr<engine::Container> _itemsContainer;
    std::shared_ptr<SubstancePressGate> _gate;
    std::vector<std::vector<UI::Components::ShelfCell*>> _cellsPerShelf;
    std::vector<SubstanceItem*> _items;
    Utils::Events::InvokableEvent<FoodType> _onSubstancePressed;
    bool _filled = false;
};

}  // namespace UI::Screens::Fridge
