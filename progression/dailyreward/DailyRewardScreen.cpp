/*
 * Builds the daily reward screen in code and handles the taking of the reward. The decorator binds
 * the chosen set into a container, from which the panel takes it, while the prefab creates the
 * views and hands them to the panel and the screen. Pressing the button queues today's rewards and
 * marks the day taken, then waits for the presenter, pops the screen and fires the closed signal.
 */
#include "progression/dailyreward/DailyRewardScreen.h"

#include <string>
#include <utility>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "foundation/app/startscreens/DailyRewardClosedSignal.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/dailyreward/DailyRewardPanel.h"
#include "progression/dailyreward/DayRewardView.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/kit/values/TimerDisplayer.h"

namespace Game::Services::DailyReward {
namespace {

using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;
using UI::Root::ScreensNavigator::Components::Header::CoinPanelPosition;
using UI::Root::ScreensNavigator::Components::Header::HeaderSetup;

constexpr engine::Vector2 kDaySize = DayRewardView::kSize;
constexpr float kDayGap = 24;
constexpr float kTop = 210;

}  // namespace

Navigation::ContextDecorator DailyRewardScreen::GetContextDecorator(DailyRewardSetConfig config) {
    // The set is captured by value, so the decorator stays valid when the service loads its sets
    // again.
    return [config = std::move(config)](engine::Container& container) {
        container.BindValue<DailyRewardSetConfig>(config);
    };
}

void DailyRewardScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    in.Resolve(_dailyRewardService);
    in.Resolve(_levelsRewardsService);
    // Optional: without a presenter the reward is still queued and the screen closes without a
    // presentation.
    in.TryResolve(_presenterOpener);
    in.Resolve(_signalBus);
    _headerSetup = std::make_shared<const HeaderSetup>(false, true, true, true, false, CoinPanelPosition::Center);
}

void DailyRewardScreen::Start() {
    FadingStackScreen::Start();
    // The callback captures this screen, so its handle is kept for removal in OnDestroy.
    if (engine::Button* take = _takeItButton.Get()) _takeListener = take->OnClick().Add([this] { HandleTakeItPress(); });
}

void DailyRewardScreen::OnDestroy() {
    // A handle of 0 means that no listener was added, for instance because Start never ran.
    if (engine::Button* take = _takeItButton.Get(); take && _takeListener) take->OnClick().Remove(_takeListener);
    FadingStackScreen::OnDestroy();
}

void DailyRewardScreen::HandleTakeItPress() {
    // The flag is never cleared, so a second call cannot queue the bundle again, even if it does
    // not come through the disabled button.
    if (_isTaking) return;
    _isTaking = true;
    if (engine::Button* take = _takeItButton.Get()) take->SetInteractable(false);
    const auto rewards = _panel.Get() ? _panel.Get()->GetLevelRewards() : Game::Progression::LevelRewards::LevelRewards{};
    // Queueing and marking both happen before the routine starts, so neither depends on the
    // presentation finishing.
    _levelsRewardsService->EnqueueRewardConfigFromCustomRewards(rewards);
    _dailyRewardService->SetCurrentRewardTaken();
    // Local copies for the routine: the signal is fired after Pop, when the screen's own members
    // should no longer be relied on.
    auto signalBus = _signalBus;
    auto presenter = _presenterOpener;
    engine::Routines::Start(this, [this, signalBus, presenter]() -> engine::Task<> {
        // Stays empty when there is no presenter, and then the wait is skipped.
        std::optional<engine::SharedTask<>> presentation;
        if (presenter) presentation = presenter->Open();
        if (presentation) co_await *presentation;
        // Pops only while this screen is on top; otherwise Pop would close whatever screen had
        // come above it.
        if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Pop();
        // Fired last, so listeners hear of the closing after the presentation and the pop.
        signalBus->Fire<::Services::StartScreens::DailyRewardClosedSignal>();
    });
}

engine::Prefab DailyRewardScreen::Prefab() {
    return {"DailyRewardScreen", [](engine::Transform* parent) {
                const auto page = KitBuilders::Page("DailyRewardScreen", parent);
                auto* screen = page.root->GetGameObject()->AddComponent<DailyRewardScreen>();
                engine::Transform* content = page.content;

                engine::Text* title = KitBuilders::Title("Title", content, "Daily reward", Palette::Ink);
                KitBuilders::Place(title->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -kTop}, {0, 100});

                auto* panel = page.root->GetGameObject()->AddComponent<DailyRewardPanel>();
                screen->_panel = panel;
                // Calendar: days 1-4 on the first row, 5-7 below.
                const float width = 4 * kDaySize.x + 3 * kDayGap + 60;
                // Two rows and the gap between them, plus 60 for a margin of 30 above and below;
                // the first row starts at y = -30 to match.
                const float height = 2 * kDaySize.y + kDayGap + 60;
                engine::Image* calendar = KitBuilders::Card("Calendar", content, {width, height}, Palette::Surface);
                KitBuilders::Place(calendar->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kTop - 150},
                                   {width, height});
                panel->_calendarRectTransform = calendar->GetRectTransform();
                for (int day = 1; day <= 7; ++day) {
                    const int row = day <= 4 ? 0 : 1;
                    const int column = day <= 4 ? day - 1 : day - 5;
                    const int inRow = row == 0 ? 4 : 3;
                    // Centres each row on the card. Days 1 to 4 lie at -1.5, -0.5, 0.5 and 1.5
                    // steps from the middle, and days 5 to 7 at -1, 0 and 1, one step being a
                    // card's width plus the gap.
                    const float x = (column - (inRow - 1) / 2.0f) * (kDaySize.x + kDayGap);
                    const float y = -30 - row * (kDaySize.y + kDayGap);
                    // Views must be added in day order, because the panel uses the position as the
                    // day: day 1 lands at index 0.
                    panel->_dayRewardViews.emplace_back(DayRewardView::Create(calendar->GetTransform(), day, {x, y}));
                }

                engine::Image* clock = KitBuilders::Card("Clock", content, {780, 110}, Palette::Surface);
                // Repeats the calendar's offset and adds its height and 50 more, so the clock
                // moves down if the calendar grows.
                KitBuilders::Place(clock->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                                   {0, -kTop - 150 - height - 50}, {780, 110});
                panel->_clockRectTransform = clock->GetRectTransform();
                engine::Image* icon = KitBuilders::EmojiImage("Icon", clock->GetTransform(), U'\u23F0', 70);
                KitBuilders::Place(icon->GetRectTransform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {70, 70});
                engine::Text* next = KitBuilders::Label("Next", clock->GetTransform(), "Next reward in",
                                                        Metrics::BodySize, Palette::Muted, engine::TextAnchor::MiddleLeft);
                // The text starts at 130: the icon's inset of 40 and its width of 70 leave a gap
                // of 20.
                KitBuilders::Place(next->GetRectTransform(), {0, 0}, {1, 1}, {0, 0.5f}, {130, 0}, {-130, 0});
                engine::Text* countdown = KitBuilders::Label("Countdown", clock->GetTransform(), "", Metrics::HeadingSize,
                                                             Palette::Ink, engine::TextAnchor::MiddleRight);
                KitBuilders::Place(countdown->GetRectTransform(), {0, 0}, {1, 1}, {1, 0.5f}, {-40, 0}, {-40, 0});
                panel->_timerDisplayer = countdown->GetGameObject()->AddComponent<UI::Kit::Values::TimerDisplayer>();

                engine::Button* take = KitBuilders::PrimaryButton("TakeItButton", content, "Take it");
                KitBuilders::Place(take->GetGameObject()->GetComponent<engine::RectTransform>(), {0.5f, 0}, {0.5f, 0},
                                   {0.5f, 0}, {0, 260}, {620, Metrics::ButtonHeight});
                // Start attaches the press handler through this reference, so it must be set
                // before the screen starts.
                screen->_takeItButton = take;
                return page.root->GetGameObject();
            }};
}

}  // namespace Game::Services::DailyReward
