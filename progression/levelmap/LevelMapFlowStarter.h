#pragma once
// Runs the map's flow once per load: after a level-up the pet jumps from the old level's point to the new
// one and, when the remote configuration asks for it, the level rewards are presented and the map closes.
// The saved level is written before anything moves, so a flow cut short (the scene went) never runs again.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "progression/levelmap/LevelMapPoints.h"

namespace engine {
class KeyValueStore;
}
namespace Navigation {
class StackNavigator;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::Experience {
class IExperienceService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}
namespace Game::Services::Customization {
class IPresenterScreenOpener;
}
namespace UI::Kit::Layout {
class UILocker;
}

namespace Game::LevelMap {

class IMapState;
class ITumboController;

class LevelMapFlowStarter final : public engine::Component {
public:
    static constexpr float StartDelay = 0.5f;
    static constexpr float ShowRewardsDelay = 0.4f;
    static constexpr const char* ShowLevelMapKey = "showLevelMap";
    static constexpr const char* StayOnLevelMapKey = "stayOnLevelMap";

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    bool IsFlowShown() const { return _isFlowShown; }

private:
    static engine::Task<> Run(engine::Ref<LevelMapFlowStarter> self, bool isLevelUp);
    engine::Task<> GetFlow(bool isLevelUp);
    void ReleaseLocker();

    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::weak_ptr<ITumboController> _tumboController;  // a scene object
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<IMapState> _mapState;
    std::shared_ptr<UI::Kit::Layout::UILocker> _locker;
    std::shared_ptr<const LevelMapPoints> _points;
    std::shared_ptr<Navigation::StackNavigator> _mainStackNavigator;
    std::shared_ptr<Game::Services::Customization::IPresenterScreenOpener> _presenterOpener;
    std::shared_ptr<engine::KeyValueStore> _store;
    engine::CancellationSource _cancellation;
    bool _showLevelMap = false;
    bool _stayOnLevelMap = false;
    bool _isFlowShown = true;
    bool _lockerRaised = false;
};

}  // namespace Game::LevelMap
