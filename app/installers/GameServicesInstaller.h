#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace app {

// The in-game events, then the game services, in this order: the game bootstrap, the rate-us presenter,
// properties, food, washing, tutorial, ads monetization, currency, shops, the notification provider, game
// stats, experience, customization, customization preview, level rewards, daily reward, offline experience,
// start-screens ordering, game tasks, presents, mini-games, rarity, the cross-promotion service and its
// presenter. Their start order is the game bootstrap's, not this one. Install after ServicesInstaller.
class GameServicesInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace app
