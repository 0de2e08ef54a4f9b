/*
 * Builds the countdown alert and runs it from its entrance until it leaves the alerts queue. Build
 * fills the labels with default texts, Start replaces them with the configured coins and duration,
 * and OnBecameActive starts the one countdown. That countdown ends in Leave, which completes the
 * task that CountdownAwaiter hands out; OnDestroy completes it too, for an alert that goes sooner.
 */
#include "ads/monetization/PreInterAlert.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/navigation/QueueNavigator.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/modals/ModalLayout.h"

namespace Game::Services::AdsMonetization {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

// Clamping happens in 64 bits before the narrowing cast, so an oversized setting cannot wrap
// round: -5 becomes 0 and 5000000 becomes 1048576. A value that throws while being read is logged
// and replaced by the fallback.
int ReadWholeNumber(const ::Services::RemoteConfig::IRemoteConfigService& config, const char* key, int fallback) {
    try {
        return static_cast<int>(std::clamp<std::int64_t>(config.GetValue(key).LongValue(), 0, 1 << 20));
    } catch (const std::exception& e) {
        engine::Log::Error("PreInterAlert: \"{}\" could not be read: {}", key, e.what());
        return fallback;
    }
}

engine::GameObject* Build(engine::Transform* parent) {
    UI::Modals::ModalLook look;
    look.title = "An advert is coming";
    look.body = "Watch it to the end for coins!";
    look.hero = U'\U0001F4FA';
    look.cardSize = {860, 820};
    look.blurred = false;
    UI::Modals::ModalLayout layout = UI::Modals::ModalLayout::Build<PreInterAlert>("PreInterAlert", parent, look);
    auto* alert = layout.Root()->GetComponent<PreInterAlert>();

    engine::Text* countdown = KitBuilders::Label("Countdown", layout.Card(), PreInterAlert::CountdownText(3), 150,
                                                 Palette::AccentDeep);
    countdown->SetRaycastTarget(false);
    KitBuilders::Place(countdown->GetRectTransform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 330}, {600, 200});
    alert->_countdownText = countdown;

    engine::RectTransform* coins = engine::RectTransform::Create("Coins", layout.Card());
    KitBuilders::Place(coins, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 130}, {420, 120});
    engine::Image* plate = KitBuilders::Card("Plate", coins->GetTransform(), {420, 120}, Palette::BadgeWarm);
    plate->SetRaycastTarget(false);
    engine::Image* coin = KitBuilders::EmojiImage("Coin", coins->GetTransform(), U'\U0001FA99', 84);
    KitBuilders::Place(coin->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-110, 0}, {84, 84});
    engine::Text* amount = KitBuilders::Label("Amount", coins->GetTransform(), "300", Metrics::TitleSize,
                                              Palette::CoinGoldDeep);
    amount->SetRaycastTarget(false);
    KitBuilders::Place(amount->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {220, 110});
    alert->_coinsCounter = amount;

    // It closes itself when the countdown ends; there is nothing to dismiss.
    alert->_closeButtons.clear();
    if (engine::Button* close = layout.CloseButton()) close->GetGameObject()->SetActive(false);
    return layout.Root();
}

}  // namespace

engine::Prefab PreInterAlert::Prefab() {
    return {"PreInterAlert", Build};
}

std::string PreInterAlert::CountdownText(int seconds) {
    std::string text = COUNTDOWN_TEMPLATE;
    const std::string number = std::to_string(seconds);
    // Replaces the three characters of "{0}", so 12 gives "12...". The template must contain that
    // mark: without it find returns npos and replace throws std::out_of_range.
    text.replace(text.find("{0}"), 3, number);
    return text;
}

void PreInterAlert::Inject(engine::Injector& in) {
    DefaultModal::Inject(in);
    // The config service is optional; without it the alert keeps its defaults of 300 coins and 3
    // seconds.
    in.TryResolve(_remoteConfigService);
}

void PreInterAlert::Start() {
    DefaultModal::Start();
    if (_remoteConfigService) {
        // Only the displayed amount comes from here; this class pays nothing out.
        _rewardForInterCoinsReward = ReadWholeNumber(*_remoteConfigService, "rewardForInterCoinsReward", 300);
        _rewardForInterAlertDuration = ReadWholeNumber(*_remoteConfigService, "rewardForInterAlertDuration", 3);
    }
    if (engine::Text* coins = _coinsCounter.Get()) coins->SetText(std::to_string(_rewardForInterCoinsReward));
    if (engine::Text* countdown = _countdownText.Get()) countdown->SetText(CountdownText(_rewardForInterAlertDuration));
}

void PreInterAlert::OnBecameActive() {
    DefaultModal::OnBecameActive();
    // Becoming active again must not start a second countdown, which would write to the same label
    // and leave the queue a second time.
    if (_countdownStarted) return;
    _countdownStarted = true;
    RunCountdown(engine::Ref<PreInterAlert>(this)).Forget();
}

// Static and given a Ref instead of using this, because the alert may be destroyed during a delay.
// A duration of 3 shows "3...", "2..." and "1..." for a second each and then leaves; 0 skips the
// loop and leaves at once.
engine::Task<> PreInterAlert::RunCountdown(engine::Ref<PreInterAlert> self) {
    int countdown = self->_rewardForInterAlertDuration;
    while (countdown > 0) {
        if (engine::Text* text = self->_countdownText.Get()) text->SetText(CountdownText(countdown));
        co_await engine::DelayMs(1000);
        // The alert has gone during the delay, so its members must not be touched. Nobody is left
        // waiting, as OnDestroy has completed the task.
        if (!self.Get()) co_return;
        --countdown;
    }
    self->Leave();
}

void PreInterAlert::Leave() {
    // Leaves the queue itself, wherever it stands, without touching the alerts around it.
    if (auto navigator = GetNavigator()) navigator->Remove(this);
    // Completed after the removal, so that whoever resumes finds this alert already taken out of
    // the queue.
    _countdownTCS.TrySetResult();
}

void PreInterAlert::OnDestroy() {
    _countdownTCS.TrySetResult();
    DefaultModal::OnDestroy();
}

}  // namespace Game::Services::AdsMonetization
