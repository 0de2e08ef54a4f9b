#pragma once
#include <string>

#include "engine/async/Task.h"
#include "sdk/config/data/ShopPrice.h"

namespace Game::Services::Shops {

class IShopsService {
public:
    virtual ~IShopsService() = default;

    // True when the price, in coins or a rewarded advertisement, was paid.
    virtual engine::Task<bool> TryPayThePrice(Configs::RemoteConfig::Data::Shops::ShopPrice price,
                                              std::string placement) = 0;
};

}  // namespace Game::Services::Shops
