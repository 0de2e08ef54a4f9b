#pragma once
// The seven days of the bound set, today's highlighted, and the countdown to the next day; the clock and
// the calendar slide in from the sides.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injector.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "progression/dailyreward/IDailyRewardService.h"

namespace engine {
class RectTransform;
}
namespace UI::Kit::Values {
class TimerDisplayer;
}

namespace Game::Services::DailyReward {

class DayRewardView;

class DailyRewardPanel final : public engine::Component {
public:
    static constexpr const char* TIMER_FORMAT = "{0:00}:{1:00}:{2:00}";
    static constexpr float SLIDE_DISTANCE = 200;
    static constexpr float SLIDE_SECONDS = 1;

    // Set by the prefab.
    std::vector<engine::Ref<DayRewardView>> _dayRewardViews;
    engine::Ref<engine::RectTransform> _clockRectTransform, _calendarRectTransform;
    engine::Ref<UI::Kit::Values::TimerDisplayer> _timerDisplayer;

    void Inject(engine::Injector& in) override;
    void Start() override;
    // The rewards of today's view; empty when today has no view.
    Game::Progression::LevelRewards::LevelRewards GetLevelRewards() const;

private:
    static const Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig& LevelRewardsConfigNone();
    void PlayAnimations();

    std::shared_ptr<DailyRewardSetConfig> _config;
    std::shared_ptr<IDailyRewardService> _dailyRewardService;
};

}  // namespace Game::Services::DailyReward
