#include "pet/shops/ShopsService.h"

namespace Game::Services::Shops {

engine::Task<bool> ShopsService::TryPayThePrice(Configs::RemoteConfig::Data::Shops::ShopPrice, std::string) {
    co_return false;
}

}  // namespace Game::Services::Shops
