/*
 * Runs the tasks screen's live behaviour as routines that outlast the call that starts them. Start
 * subscribes to level-ups and shows the rewards of the next level. OnAppear awaits an interstitial
 * before the base class's appearance, and a level-up awaits the progress bar before the preview
 * changes. Since the screen can be destroyed during an await, both coroutines test a reference to
 * it before going on. OnDestroy ends the subscription.
 */
#include "progression/gametasks/TasksScreen.h"

#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Routines.h"
#include "engine/signals/SignalBus.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/LevelUpSignal.h"
#include "progression/experience/CompleteOnce.h"
#include "progression/tasksscreen/LevelProgressBar.h"
#include "progression/tasksscreen/LevelRewardsPreview.h"
#include "ui/header/HeaderSetup.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks {

using Components::Experience::CompleteOnce;
using Game::Services::Experience::LevelUpSignal;
namespace HeaderNs = Components::Header;

void TasksScreen::SetParts(LevelProgressBar* progressBar, LevelRewardsPreview* rewardsPreview) {
    _progressBar = progressBar;
    _rewardsPreview = rewardsPreview;
}

std::shared_ptr<const HeaderNs::HeaderSetup> TasksScreen::MakeHeaderSetup() {
    return std::make_shared<const HeaderNs::HeaderSetup>(true, false, false, true, false,
                                                         HeaderNs::CoinPanelPosition::Center);
}

void TasksScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    // Each service stays optional: the methods below test the pointer and skip the step that needs
    // it.
    in.TryResolve(_signalBus);
    in.TryResolve(_experienceService);
    in.TryResolve(_adsMonetizationService);
}

void TasksScreen::Start() {
    if (_signalBus) {
        _signalBus->Subscribe<LevelUpSignal>(this, &TasksScreen::HandleLevelUp);
        _isSubscribed = true;
    }
    // The level is read now, when the routine is created, so at level 4 the preview is asked for
    // level 5.
    if (LevelRewardsPreview* preview = _rewardsPreview.Get(); preview && _experienceService)
        engine::Routines::Start(preview, [preview, level = _experienceService->Level() + 1] {
            return preview->DisplayLevelRewards(level, false);
        }).Forget();
}

void TasksScreen::OnDestroy() {
    // The flag limits this to a subscription Start really made, and clearing it makes a repeated
    // call harmless.
    if (_isSubscribed && _signalBus) _signalBus->TryUnsubscribe<LevelUpSignal>(this, &TasksScreen::HandleLevelUp);
    _isSubscribed = false;
}

void TasksScreen::OnAppear(std::function<void()> onComplete) {
    // The callback moves into Appear's by-value parameter, so the coroutine holds it itself and
    // doesn't depend on the lambda.
    engine::Routines::Start(this, [this, done = std::move(onComplete)]() mutable { return Appear(std::move(done)); })
        .Forget();
}

engine::Task<> TasksScreen::Appear(std::function<void()> onComplete) {
    CompleteOnce guard{std::move(onComplete)};
    engine::Ref<TasksScreen> self(this);
    if (_adsMonetizationService) {
        // This local copy keeps the service alive across the await, even if the screen and its
        // member go away meanwhile.
        auto ads = _adsMonetizationService;
        co_await ads->TryShowInterstitial(INTERSTITIAL_PLACEMENT);
    }
    if (self) FadingStackScreen::OnAppear(guard.Take());
}

void TasksScreen::HandleLevelUp(const LevelUpSignal& signal) {
    engine::Routines::Start(this, [this, level = signal.level] { return ShowNextLevel(level); }).Forget();
}

engine::Task<> TasksScreen::ShowNextLevel(int level) {
    engine::Ref<TasksScreen> self(this);
    // Waiting for the bar's actions first keeps the preview from switching to the new level while
    // they still run.
    if (LevelProgressBar* bar = _progressBar.Get()) co_await bar->GetActionsAwaiter();
    if (!self) co_return;
    if (LevelRewardsPreview* preview = _rewardsPreview.Get()) co_await preview->DisplayLevelRewards(level + 1, true);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
