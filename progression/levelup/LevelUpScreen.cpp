/*
 * Runs the level-up screen from its entrance until it hands over to the rewards. Start plays the
 * sound, wires the button and reports the level, while OnAppear and OnDisappear run scale
 * animations as coroutines that end in the base class's own step. A press passes through
 * HandleRewardsPress once and on to ShowRewards, which opens the level map or queues the rewards
 * and calls the presenter. Coroutines that use the screen after a wait first check that it still
 * exists.
 */
#include "progression/levelup/LevelUpScreen.h"

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/engine/audio/IAudioService.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/experience/IExperienceService.h"
#include "progression/experience/CompleteOnce.h"
#include "progression/levelmap/LevelMapScreen.h"
#include "ui/header/HeaderSetup.h"

namespace UI::Root::ScreensNavigator::Screens::LevelUp {

namespace HeaderNs = Components::Header;

void LevelUpScreen::SetParts(engine::Button* goToMapButton, engine::RectTransform* experienceBar,
                             engine::Text* levelText) {
    _goToMapButton = goToMapButton;
    _experienceBar = experienceBar;
    _levelText = levelText;
}

std::shared_ptr<const HeaderNs::HeaderSetup> LevelUpScreen::GetHeaderSetup() const {
    return std::make_shared<const HeaderNs::HeaderSetup>(false, true, true, true, false,
                                                         HeaderNs::CoinPanelPosition::Center);
}

// Every dependency is optional, so that a bare screen still stands in the stack for those that test
// what is on top.
void LevelUpScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_audioService);
    in.TryResolve(_experienceBarRect);
    in.TryResolve(_experienceService);
    in.TryResolve(_levelsRewardsService);
    in.TryResolve(_analyticsService);
    in.TryResolve(_presenterReplacement);
}

int LevelUpScreen::CurrentLevel() const {
    // Without the experience service the level is 0, which is also what the label and the events
    // then show.
    return _experienceService ? _experienceService->Level() : 0;
}

void LevelUpScreen::Start() {
    if (_audioService) {
        _levelUpAudioSource = _audioService->GetSource(AUDIO_SOURCE);
        if (engine::AudioSource* source = _levelUpAudioSource.Get()) source->Play();
    }
    // The handler captures this, which is why OnDestroy clears the button's listeners.
    if (engine::Button* button = _goToMapButton.Get()) button->OnClick().Add([this] { HandleRewardsPress(); });
    const int level = CurrentLevel();
    if (engine::Text* text = _levelText.Get()) text->SetText(std::to_string(level));
    if (_analyticsService) {
        _analyticsService->TrackEvent("level_up_screen", "show", nlohmann::ordered_json{{"level", level}});
        // Level 4 and above send a second event; level 3 sends only "show".
        if (level >= 4)
            _analyticsService->TrackEvent("level_up", "more_than_3", nlohmann::ordered_json{{"player_lvl_3", level}});
    }
}

void LevelUpScreen::OnDestroy() {
    if (engine::Button* button = _goToMapButton.Get()) button->OnClick().Clear();
    ReleaseAudio();
}

// May be called twice: Disappear releases the source and OnDestroy calls this again. Resetting the
// reference makes the second call do nothing.
void LevelUpScreen::ReleaseAudio() {
    if (_audioService && _levelUpAudioSource.Get()) _audioService->ReleaseSource(_levelUpAudioSource);
    _levelUpAudioSource = {};
}

using Components::Experience::CompleteOnce;

void LevelUpScreen::OnAppear(std::function<void()> onComplete) {
    // The lambda only starts Appear and is no coroutine itself. Appear takes the callback by
    // value, so it lives in the coroutine's frame across the wait.
    engine::Routines::Start(this, [this, done = std::move(onComplete)]() mutable { return Appear(std::move(done)); })
        .Forget();
}

engine::Task<> LevelUpScreen::Appear(std::function<void()> onComplete) {
    CompleteOnce guard{std::move(onComplete)};
    // Becomes empty if the screen is destroyed during the wait, and no member may be touched after
    // that.
    engine::Ref<LevelUpScreen> self(this);
    engine::RectTransform* bar = _experienceBar.Get();
    engine::Vector3 barScale{1, 1, 1};
    if (bar) {
        if (_experienceBarRect) bar->SetSizeDelta({_experienceBarRect->rect.width, _experienceBarRect->rect.height});
        // Read before the bar is shrunk to zero below, so that it grows back to its own scale even
        // when that is not 1.
        barScale = bar->GetTransform()->GetLocalScale();
    }
    // Keeps the screen invisible during the 500 ms delay.
    GetTransform()->SetLocalScale({0, 0, 0});
    co_await engine::DelayMs(APPEAR_DELAY_MS);
    if (!self) co_return;
    engine::Tweens::Scale(GetTransform(), 1, 0.2f);
    // The bar is fetched again because it may have gone during the wait. Its delay equals the
    // screen's own 0.2 s growth, so it starts once the screen is full size and ends 0.7 s after
    // the wait.
    if (engine::RectTransform* b = _experienceBar.Get()) {
        b->GetTransform()->SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(b->GetTransform(), barScale, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(0.2f);
    }
    // The tweens are not awaited, so the base class's appearance runs alongside them.
    FadingStackScreen::OnAppear(guard.Take());
}

void LevelUpScreen::OnDisappear(std::function<void()> onComplete) {
    engine::Routines::Start(this, [this, done = std::move(onComplete)]() mutable { return Disappear(std::move(done)); })
        .Forget();
}

engine::Task<> LevelUpScreen::Disappear(std::function<void()> onComplete) {
    CompleteOnce guard{std::move(onComplete)};
    engine::Ref<LevelUpScreen> self(this);
    // Released before the animation, so the source is given back even if the screen does not
    // survive the wait.
    ReleaseAudio();
    co_await engine::Tweens::Scale(GetTransform(), 0, 0.2f).AwaitCompletion();
    if (!self) co_return;
    // Deactivated only after the shrink has finished; sooner would cut the animation off.
    GetGameObject()->SetActive(false);
    FadingStackScreen::OnDisappear(guard.Take());
}

void LevelUpScreen::HandleRewardsPress() {
    if (_isLeaving) return;
    // Set before the routine starts and not reset in this class, so a quick second press neither
    // reports nor navigates again.
    _isLeaving = true;
    if (_analyticsService)
        _analyticsService->TrackEvent("level_up_screen", "get_rewards_press",
                                      nlohmann::ordered_json{{"level", CurrentLevel()}});
    engine::Routines::Start(this, [this] { return ShowRewards(); }).Forget();
}

engine::Task<> LevelUpScreen::ShowRewards() {
    auto navigator = GetNavigator();
    if (!navigator) co_return;
    // A missing config service counts as the map being switched off.
    if (_remoteConfigService && _remoteConfigService->GetValue(SHOW_LEVEL_MAP_KEY).BoolValue()) {
        using LevelMap::LevelMapScreen;
        try {
            navigator->ReplaceWith<LevelMapScreen>(LevelMapScreen::GetContextDecorator(CurrentLevel()));
            // When the map opens, the rewards are not queued here; that happens only on the path
            // below.
            co_return;
        } catch (const std::exception& e) {
            // Without the map the rewards are still the player's: they are presented here instead.
            engine::Log::Error("LevelUpScreen: the level map could not be opened: {}", e.what());
        }
    }
    // Queued before the presenter is looked for, so the rewards stay in the queue if there is
    // none.
    if (_levelsRewardsService) _levelsRewardsService->EnqueueRewardConfigFromLevelRewards();
    if (!_presenterReplacement || !_presenterReplacement->replaceWithPresenter) {
        engine::Log::Error("LevelUpScreen: no reward presenter to hand over to; the rewards wait in their queue");
        navigator->Pop();
        co_return;
    }
    // The replacement may destroy this screen: nothing of it is touched after the call.
    const auto replacement = _presenterReplacement;
    // Stays empty when the call throws, so the wait at the end is skipped. Awaiting has to happen
    // outside the handler, since co_await is not allowed inside a catch block.
    std::optional<engine::SharedTask<>> presented;
    try {
        presented = replacement->replaceWithPresenter(*navigator);
    } catch (const std::exception& e) {
        engine::Log::Error("LevelUpScreen: the reward presenter could not be shown: {}", e.what());
    }
    // Uses only locals of the coroutine, which remain valid even if the screen is already gone.
    if (presented) co_await *presented;
}

}  // namespace UI::Root::ScreensNavigator::Screens::LevelUp
