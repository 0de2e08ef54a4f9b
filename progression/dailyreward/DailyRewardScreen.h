#pragma once
// The daily reward: the seven days of the set, today's highlighted, a countdown to the next day and a
// button that hands today's bundle to the reward queue, marks the day taken at once (so a quit during
// the presentation cannot give it twice), shows it on the presenter and leaves. The button acts once.
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "progression/dailyreward/IDailyRewardService.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Button;
class SignalBus;
}  // namespace engine
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}
namespace Game::Services::Customization {
class IPresenterScreenOpener;
}

namespace Game::Services::DailyReward {

class DailyRewardPanel;

class DailyRewardScreen final : public UI::Kit::Screens::FadingStackScreen,
                                public UI::Root::ScreensNavigator::Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<DailyRewardScreen> TypeName{
        "Game.Services.DailyReward.DailyRewardScreen"};

    static Navigation::ContextDecorator GetContextDecorator(DailyRewardSetConfig config);
    static engine::Prefab Prefab();

    // Set by the prefab.
    engine::Ref<DailyRewardPanel> _panel;
    engine::Ref<engine::Button> _takeItButton;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> GetHeaderSetup() const override {
        return _headerSetup;
    }

    void HandleTakeItPress();
    bool IsTaking() const { return _isTaking; }

private:
    std::shared_ptr<IDailyRewardService> _dailyRewardService;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<Game::Services::Customization::IPresenterScreenOpener> _presenterOpener;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
    std::size_t _takeListener = 0;
    bool _isTaking = false;
};

}  // namespace Game::Services::DailyReward
