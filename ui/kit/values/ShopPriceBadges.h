#pragma once
// The price badge of a shop item: while the player owns some, the owned count; at none, the price: the
// coin amount for a coin price, the advertisement icon for an advertisement price. Kept with the kit so
// the screens below the offers can show it. It follows the count through its getter every frame.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "sdk/config/data/ShopPrice.h"
#include "ui/kit/screens/DataBindingView.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace UI::Kit::Values {
class CoinsPrice;
class Counter;
}  // namespace UI::Kit::Values

namespace Services::Offers {

class ShopPriceBadges final : public UI::Kit::Screens::DataBindingView {
public:
    using ShopPrice = Configs::RemoteConfig::Data::Shops::ShopPrice;

    // The badges in the kit's look, sized `size` (reference units), centred on the parent.
    static ShopPriceBadges* Create(const std::string& name, engine::Transform* parent, float size = 150);

    engine::Ref<engine::GameObject> _adsIcon;
    engine::Ref<engine::GameObject> _coinsPriceObject;
    engine::Ref<UI::Kit::Values::CoinsPrice> _coinsPrice;
    engine::Ref<UI::Kit::Values::Counter> _counter;

    void Awake() override;
    void SetShopPrice(ShopPrice price, std::function<int()> countGetter);

    int CurrentCount() const { return _currentCount; }

private:
    int ReadCount() const { return _countGetter ? _countGetter() : 0; }
    void ShowCount(int count);
    void RefreshBadges();

    ShopPrice _price;
    std::function<int()> _countGetter;
    int _currentCount = 0;
};

}  // namespace Services::Offers
