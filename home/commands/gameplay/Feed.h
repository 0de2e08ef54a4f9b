#pragma once
// The pet eats one food: crumbs at its mouth, the feeding reported, the eating state, and only once the
// pet has finished eating, the food's effect on the needs.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "contracts/home/commands/Command.h"
#include "pet/instance/QuorbelineInstance.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "contracts/sdk/config/data/FoodType.h"
#include "sdk/config/data/PropertyModificationData.h"
#include "foundation/app/tutorial/ITutorialService.h"

namespace engine {
class Container;
}

namespace Game::Commands::Gameplay {

class Feed final : public Utils::Commands::Command, public std::enable_shared_from_this<Feed> {
public:
    using Modifications = std::vector<Configs::RemoteConfig::Data::Properties::PropertyModificationData>;

    static constexpr float EAT_DURATION = 1.8f;
    static constexpr int kCrumbsDelayMs = 400;
    static constexpr int kCrumbsDurationMs = 1400;

    // The pet, the services, and as extra arguments the food type and the crumbs effect (optional: an
    // empty prefab plays none).
    void Inject(engine::Injector& in);

    // Completes once the effect has landed; the command keeps itself alive until then, so a meal that
    // outlives its food item still lands. An unreadable tutorial or base impact fails it after the
    // feeding was reported and the pet ate, with no need changed.
    engine::Task<> Execute() override;

    // The first source that applies: the tutorial impact until the feeding step is done, the food's own
    // entry, the base impact, nothing.
    Modifications GetModifications() const;
    // Detached: starts after a short delay under the mouth key point, stops later, and is destroyed once
    // its last particle has gone.
    void PlayCrumbsParticles();

private:
    static engine::Task<> RunCrumbs(engine::Ref<engine::Transform> mouth, engine::Prefab crumbs);

    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _quorbeline;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    Configs::RemoteConfig::Data::Foods::FoodType _foodType = Configs::RemoteConfig::Data::Foods::FoodType::Apple;
    engine::Prefab _particleSystem;
};

}  // namespace Game::Commands::Gameplay
