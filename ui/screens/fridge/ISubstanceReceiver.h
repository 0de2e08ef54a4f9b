#pragma once
// Buys one substance for its shop price (coins or a rewarded advertisement) and adds it to the stock.
// The home scene binds it; the fridge only asks.
#include "engine/async/Task.h"
#include "sdk/config/data/SubstanceShopItem.h"

namespace UI::Screens::Fridge {

class ISubstanceReceiver {
public:
    virtual ~ISubstanceReceiver() = default;
    // Fails (the task throws) when the price was not paid; nothing is added then.
    virtual engine::Task<> ReceiveSubstance(Configs::RemoteConfig::Data::Shops::SubstanceShopItem item) = 0;
};

}  // namespace UI::Screens::Fridge
