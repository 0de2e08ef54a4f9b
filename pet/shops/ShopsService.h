#pragma once
#include "pet/shops/IShopsService.h"

namespace Game::Services::Shops {

// Nothing can be paid yet: there are no coins to take and no advertisements to watch.
class ShopsService final : public IShopsService {
public:
    engine::Task<bool> TryPayThePrice(Configs::RemoteConfig::Data::Shops::ShopPrice price,
                                      std::string placement) override;
};

}  // namespace Game::Services::Shops
