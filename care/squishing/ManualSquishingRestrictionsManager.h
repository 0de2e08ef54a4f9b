#pragma once
// Whether the pet lets itself be squeezed: after the squeezing lesson, every need in the remote list
// "squishingRestrictions" must be at its level; during the lesson nothing is asked.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "sdk/config/data/PropertyRestriction.h"

namespace engine {
class Container;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace Game::Care {

class ManualSquishingRestrictionsManager final : public engine::IInitializable {
public:
    static constexpr const char* kRestrictionsKey = "squishingRestrictions";

    // The tutorial and remote-config services (either may be absent: no restrictions) and the container
    // the level checks are made in.
    void Inject(engine::Injector& in);
    // Reads the list once; an unreadable one leaves none.
    void Initialize() override;

    // None when the pet agrees; otherwise the first unmet restriction's failure ("Property level not
    // valid"), after it has asked the player for that need.
    engine::Task<std::optional<std::string>> CheckRestrictions();

    const std::optional<std::vector<Configs::RemoteConfig::Data::Properties::PropertyRestriction>>& Restrictions()
        const {
        return _restrictions;
    }

private:
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::optional<std::vector<Configs::RemoteConfig::Data::Properties::PropertyRestriction>> _restrictions;
};

}  // namespace Game::Care
