#pragma once
// The fortune wheel: a free spin, then as many spins as the player watches adverts for, or leave. Each
// spin's slot is queued with the level rewards and revealed on the presenter. From a press on try again
// until that spin has been presented both buttons are off, so one advert gives one spin and the screen
// cannot be left with a watched spin unplayed.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}
namespace Game::Services::Customization {
class IPresenterScreenOpener;
}
namespace Services::Analytics {
class IAnalyticsService;
}

namespace Game::Progression::FortuneWheel {

class FortuneWheel;

class FortuneWheelScreen final : public UI::Kit::Screens::FadingStackScreen,
                                 public UI::Root::ScreensNavigator::Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<FortuneWheelScreen> TypeName{
        "Game.Progression.FortuneWheel.FortuneWheelScreen"};
    static constexpr const char* FORTUNE_WHEEL_TRY_AGAIN = "fortuneWheelTryAgain";
    static constexpr const char* ANALYTICS_CATEGORY = "fortune_wheel";
    static constexpr int PAUSE_AFTER_SPIN_MS = 600;

    static engine::Prefab Prefab();
    // "reward_<i>": "<Type>_<amount, food or soap>" for each free reward.
    static nlohmann::ordered_json GetAnalyticsDictionaryForLevelRewards(const LevelRewards::LevelRewards& rewards);

    // Set by the prefab.
    engine::Ref<FortuneWheel> _wheel;
    engine::Ref<engine::Button> _fullscreenButton, _spinButton, _tryAgainButton, _noThanksButton;
    engine::Ref<engine::GameObject> _textInfo;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> GetHeaderSetup() const override {
        return _headerSetup;
    }

    void HandleSpinPress();
    void HandleTryAgainPress();
    void HandleNoThanksPress();

private:
    engine::Task<> SpinAndPresent(const char* action);
    void SetChoiceInteractable(bool on);

    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _ads;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewards;
    std::shared_ptr<Game::Services::Customization::IPresenterScreenOpener> _presenter;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
    std::vector<std::pair<engine::Ref<engine::Button>, std::uint64_t>> _listeners;
    bool _spun = false;
    bool _busy = false;
};

}  // namespace Game::Progression::FortuneWheel
