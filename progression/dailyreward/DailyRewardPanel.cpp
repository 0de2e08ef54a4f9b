/*
 * Fills the day views from the bound set and the service's current day, connects the countdown to
 * the service's timer and slides the two cards in. A view's position in the list is its zero-based
 * day, both when highlighting today and when reading today's rewards.
 */
#include "progression/dailyreward/DailyRewardPanel.h"

#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "progression/dailyreward/DayRewardView.h"
#include "ui/kit/values/TimerDisplayer.h"

namespace Game::Services::DailyReward {

void DailyRewardPanel::Inject(engine::Injector& in) {
    // The set is optional: without it the views still start, each with an empty reward.
    in.TryResolve(_config);
    in.Resolve(_dailyRewardService);
}

void DailyRewardPanel::Start() {
    const int today = _dailyRewardService->GetLastDayIndex();
    for (std::size_t i = 0; i < _dayRewardViews.size(); ++i) {
        DayRewardView* view = _dayRewardViews[i].Get();
        if (!view) continue;
        // A set shorter than the list of views leaves the remaining days empty instead of reading
        // past its end.
        const bool hasDay = _config && i < _config->rewardsConfig.size();
        view->Initialize(static_cast<int>(i) == today, hasDay ? _config->rewardsConfig[i] : LevelRewardsConfigNone());
    }
    if (UI::Kit::Values::TimerDisplayer* timer = _timerDisplayer.Get()) {
        timer->SetTimer(_dailyRewardService->DailyTimer());
        timer->SetTimerFormat(TIMER_FORMAT);
    }
    PlayAnimations();
}

const Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig& DailyRewardPanel::LevelRewardsConfigNone() {
    // Static, because the caller receives a reference that must outlive this call.
    static const Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig kNone;
    return kNone;
}

Game::Progression::LevelRewards::LevelRewards DailyRewardPanel::GetLevelRewards() const {
    const int today = _dailyRewardService->GetLastDayIndex();
    if (today < 0 || today >= static_cast<int>(_dayRewardViews.size())) return {};
    const DayRewardView* view = _dayRewardViews[static_cast<std::size_t>(today)].Get();
    return view ? view->Rewards() : Game::Progression::LevelRewards::LevelRewards{};
}

void DailyRewardPanel::PlayAnimations() {
    auto slideIn = [](engine::RectTransform* rect, float from) {
        if (!rect) return;
        // The resting place is read before the shift, so the tween ends where the prefab put the
        // card. A clock resting at x = 0 starts at -200 and a calendar at +200.
        const engine::Vector2 rest = rect->GetAnchoredPosition();
        rect->SetAnchoredPosition({rest.x + from, rest.y});
        engine::Tweens::AnchorPos(rect, rest, SLIDE_SECONDS).SetEase(engine::Ease::OutQuart);
    };
    slideIn(_clockRectTransform.Get(), -SLIDE_DISTANCE);
    slideIn(_calendarRectTransform.Get(), SLIDE_DISTANCE);
}

}  // namespace Game::Services::DailyReward
