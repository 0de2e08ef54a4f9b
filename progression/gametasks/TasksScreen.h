/*
 * Declares the screen that ties a level progress bar and a rewards preview to level-up signals,
 * and that puts an interstitial before its appearance. The parts arrive through SetParts and the
 * services through Inject; both are needed before Start, which reads the preview and the services
 * once. The parts are held by reference and may be null, while the services are shared. The header
 * setup is built with the object, so it can be asked for before any of those calls.
 */
#pragma once
// The tasks: the cards of the current set, the daily task, the reset countdown, the way to the next
// level and that level's main reward. It is the tasks tab, and is pushed over other screens too.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "progression/tasksscreen/LevelProgressBar.h"
#include "progression/tasksscreen/LevelRewardsPreview.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class SignalBus;
}
namespace Game::Services::Experience {
class IExperienceService;
struct LevelUpSignal;
}  // namespace Game::Services::Experience
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}

namespace UI::Root::ScreensNavigator::Screens::Tasks {

class TasksScreen final : public Kit::Screens::FadingStackScreen, public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<TasksScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Tasks.TasksScreen"};
    static constexpr const char* INTERSTITIAL_PLACEMENT = "tasksScreenShown";

    // Must come before Start for the first rewards to show, because Start doesn't retry when the
    // preview is missing.
    void SetParts(LevelProgressBar* progressBar, LevelRewardsPreview* rewardsPreview);
    LevelProgressBar* ProgressBar() const { return _progressBar.Get(); }
    LevelRewardsPreview* RewardsPreview() const { return _rewardsPreview.Get(); }
    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override { return _headerSetup; }

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDestroy() override;

private:
    static std::shared_ptr<const Components::Header::HeaderSetup> MakeHeaderSetup();
    // Takes the callback by value because it is used only after the ad has been awaited.
    engine::Task<> Appear(std::function<void()> onComplete);
    void HandleLevelUp(const Game::Services::Experience::LevelUpSignal& signal);
    // Takes the level just reached and shows the one after it: a signal for level 7 displays the
    // rewards of level 8.
    engine::Task<> ShowNextLevel(int level);

    // Made once per screen, so repeated GetHeaderSetup calls share one immutable object.
    std::shared_ptr<const Components::Header::HeaderSetup> _headerSetup = MakeHeaderSetup();
    engine::Ref<LevelProgressBar> _progressBar;
    engine::Ref<LevelRewardsPreview> _rewardsPreview;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    // True only between a subscription made in Start and OnDestroy.
    bool _isSubscribed = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
