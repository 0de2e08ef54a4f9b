/*
 * Builds the wheel screen's layout and runs each round on it: spin, report, queue the rewards,
 * present them, release the buttons. Prefab assembles the hierarchy and fills the references of
 * the screen, the wheel and its slots; Inject has to come before Start, which already uses the
 * analytics service. The free and the advert spin both end in SpinAndPresent. Two flags gate the
 * presses: _spun latches at the free spin, and _busy covers whatever is in flight. Handlers raise
 * _busy before starting a routine, so a second press in the same frame already finds it set.
 */
#include "progression/fortunewheel/FortuneWheelScreen.h"

#include <string>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSprites.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/fortunewheel/FortuneWheel.h"
#include "progression/fortunewheel/FortuneWheelSlot.h"
#include "progression/presents/RewardPictures.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::Progression::FortuneWheel {
namespace {

using namespace Game::Progression::LevelRewards;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;
using UI::Root::ScreensNavigator::Components::Header::CoinPanelPosition;
using UI::Root::ScreensNavigator::Components::Header::HeaderSetup;

// Distance of the title below the top edge; the info line sits another 100 lower, at 320.
constexpr float kTop = 220;
// Diameter of the wheel. The rim is 40 larger, which leaves a ring 20 wide around the wedges, and
// the slot contents are placed at a fraction of it.
constexpr float kWheel = 880;

// Takes null, so a reference the prefab left unset is skipped. It switches the whole game object,
// children included.
void SetShown(engine::Component* part, bool on) {
    if (part) part->GetGameObject()->SetActive(on);
}

// Builds one wedge and its contents. With 18-degree slots, slot 0 is centred at +9, slot 1 at -9
// and slot 19 at -333, so indices run clockwise. Turning the wheel by minus the centre brings a
// slot to the pointer: 351 degrees for slot 0, 333 for slot 19. The spin angles must keep to this
// same formula.
FortuneWheelSlot* BuildSlot(engine::Transform* wheel, int index) {
    // Slot i sits where the pointer stands once the wheel has turned to its spin angle.
    const float centre = -FortuneWheel::SLOT_ANGLE * index + FortuneWheel::SLOT_ANGLE / 2;
    engine::Image* wedge = engine::UiFactory::CreateImage("Wedge" + std::to_string(index + 1), wheel,
                                                          index % 2 ? Palette::BadgeWarm : Palette::Surface,
                                                          engine::UiSprites::Circle(static_cast<int>(kWheel)));
    // Each wedge is a full-size circle of which only one slot's share is filled, so all of them
    // turn about the wheel's own centre.
    wedge->GetRectTransform()->Stretch();
    wedge->SetType(engine::ImageType::Filled);
    wedge->SetFillMethod(engine::FillMethod::Radial360);
    wedge->SetFillOrigin(2);
    wedge->SetFillClockwise(true);
    wedge->SetFillAmount(1.0f / FortuneWheel::SLOTS_COUNT);
    wedge->SetRaycastTarget(false);
    // The fill runs clockwise from the image's start edge, so that edge is turned half a slot past
    // the centre. Slot 0 starts at 18 and fills down to 0, and slot 1 goes on from 0 to -18,
    // without a gap or an overlap.
    wedge->GetTransform()->SetLocalEulerAngles({0, 0, centre + FortuneWheel::SLOT_ANGLE / 2});

    // The arm covers the whole wheel and is rotated about its middle. The content is then placed
    // straight up from that middle, about 299 units out (880 * 0.34), and the rotation carries it
    // to the slot's direction with its top facing outwards.
    engine::RectTransform* arm = engine::RectTransform::Create("Slot" + std::to_string(index + 1), wheel);
    arm->Stretch();
    arm->GetTransform()->SetLocalEulerAngles({0, 0, centre});
    auto* slot = arm->GetGameObject()->AddComponent<FortuneWheelSlot>();
    engine::RectTransform* at = engine::RectTransform::Create("Content", arm->GetTransform());
    KitBuilders::Place(at, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, kWheel * 0.34f}, {110, 190});
    // Starts in the hidden colour; the slot switches to the shown one only once a sprite has
    // arrived, so no blank square appears in the meantime.
    engine::Image* picture = engine::UiFactory::CreateImage("Item", at->GetTransform(), Palette::EmojiHidden);
    KitBuilders::Place(picture->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {90, 90});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    slot->_slotImage = picture;
    engine::Image* coin = KitBuilders::EmojiImage("Coin", at->GetTransform(), U'\U0001FA99', 80);
    KitBuilders::Place(coin->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -5}, {80, 80});
    slot->_coinImage = coin;
    engine::Text* text = KitBuilders::Label("Amount", at->GetTransform(), "", Metrics::CaptionSize, Palette::Ink);
    KitBuilders::Place(text->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {60, 60});
    slot->_slotText = text;
    engine::RectTransform* jackpot = engine::RectTransform::Create("Jackpot", at->GetTransform());
    jackpot->Stretch();
    KitBuilders::EmojiImage("Gem", jackpot->GetTransform(), U'\U0001F48E', 110)->GetRectTransform()->SetAnchoredPosition({0, 20});
    slot->_slotJackpot = jackpot->GetGameObject();
    // All three pictures start inactive, since they share one place and only SetupSlot or
    // SetJackpot knows which applies. Until then the slot has just an empty label.
    jackpot->GetGameObject()->SetActive(false);
    coin->GetGameObject()->SetActive(false);
    picture->GetGameObject()->SetActive(false);
    return slot;
}

}  // namespace

// The key uses the position in freeRewards, not a count of what was written. A reward of another
// kind is skipped but keeps its number: coins, another kind, soap gives reward_0 and reward_2.
// Without rewards the result is an empty object, not null.
nlohmann::ordered_json FortuneWheelScreen::GetAnalyticsDictionaryForLevelRewards(const LevelRewards::LevelRewards& rewards) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < rewards.freeRewards.size(); ++i) {
        const LevelReward& reward = *rewards.freeRewards[i];
        std::string value;
        if (const auto* coins = dynamic_cast<const CoinsLevelReward*>(&reward))
            value = "Coins_" + std::to_string(coins->amount);
        else if (const auto* food = dynamic_cast<const FoodLevelReward*>(&reward))
            value = "Food_" + detail::KindText(food->foodType);
        else if (const auto* soap = dynamic_cast<const SoapLevelReward*>(&reward))
            value = "Soap_" + detail::KindText(soap->soapType);
        else
            continue;
        out["reward_" + std::to_string(i)] = value;
    }
    return out;
}

// The handlers use the adverts and reward services without a null test, so those two go through
// Resolve. The presenter and analytics are optional, and each use of them tests the pointer first.
void FortuneWheelScreen::Inject(engine::Injector& in) {
    FadingStackScreen::Inject(in);
    in.Resolve(_ads);
    in.Resolve(_levelsRewards);
    in.TryResolve(_presenter);
    in.TryResolve(_analytics);
    _headerSetup = std::make_shared<const HeaderSetup>(false, true, true, true, false, CoinPanelPosition::Center);
}

void FortuneWheelScreen::Start() {
    FadingStackScreen::Start();
    SetShown(_fullscreenButton.Get(), true);
    SetShown(_spinButton.Get(), true);
    if (engine::GameObject* info = _textInfo.Get()) info->SetActive(true);
    SetShown(_tryAgainButton.Get(), false);
    SetShown(_noThanksButton.Get(), false);
    // Subscribes one handler and keeps the button's reference together with the listener id,
    // because OnDestroy needs both to unsubscribe. A button that is not set is passed over.
    auto wire = [this](engine::Ref<engine::Button>& ref, void (FortuneWheelScreen::*handler)()) {
        if (engine::Button* button = ref.Get()) _listeners.emplace_back(ref, button->OnClick().Add([this, handler] { (this->*handler)(); }));
    };
    // The full-screen area and the spin button share a handler, which therefore has to tolerate
    // being called twice.
    wire(_fullscreenButton, &FortuneWheelScreen::HandleSpinPress);
    wire(_spinButton, &FortuneWheelScreen::HandleSpinPress);
    wire(_tryAgainButton, &FortuneWheelScreen::HandleTryAgainPress);
    wire(_noThanksButton, &FortuneWheelScreen::HandleNoThanksPress);
    if (_analytics) _analytics->TrackEvent(ANALYTICS_CATEGORY, "show");
}

// The listeners capture this, so they are removed before the base class tears down. The reference
// is resolved again here because a button may already be gone.
void FortuneWheelScreen::OnDestroy() {
    for (auto& [ref, id] : _listeners)
        if (engine::Button* button = ref.Get()) button->OnClick().Remove(id);
    _listeners.clear();
    FadingStackScreen::OnDestroy();
}

// Changes both choices together, so that leaving and spinning again are open or closed at the same
// moment.
void FortuneWheelScreen::SetChoiceInteractable(bool on) {
    if (engine::Button* again = _tryAgainButton.Get()) again->SetInteractable(on);
    if (engine::Button* no = _noThanksButton.Get()) no->SetInteractable(on);
}

void FortuneWheelScreen::HandleSpinPress() {
    // _spun is never reset, so the free spin can be taken once per screen instance, whichever of
    // the two buttons was pressed.
    if (_spun) return;
    _spun = true;
    _busy = true;
    SetShown(_fullscreenButton.Get(), false);
    SetShown(_spinButton.Get(), false);
    if (engine::GameObject* info = _textInfo.Get()) info->SetActive(false);
    // The two choices appear at once but disabled; SpinAndPresent enables them when the round is
    // over.
    SetShown(_tryAgainButton.Get(), true);
    SetShown(_noThanksButton.Get(), true);
    SetChoiceInteractable(false);
    engine::Routines::Start(this, [this]() -> engine::Task<> { co_await SpinAndPresent("free_spin"); });
}

void FortuneWheelScreen::HandleTryAgainPress() {
    // Needs the free spin to have been taken and nothing in flight.
    if (!_spun || _busy) return;
    _busy = true;
    SetChoiceInteractable(false);
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        const bool watched = co_await _ads->TryShowRewarded(FORTUNE_WHEEL_TRY_AGAIN);
        // An advert that was not watched to the end only reopens the choices: no spin, no event,
        // nothing queued.
        if (!watched) {
            _busy = false;
            SetChoiceInteractable(true);
            co_return;
        }
        co_await SpinAndPresent("try_again_rewarded_completed");
    });
}

// Runs one round; the caller has already set _busy and disabled the choices, and both are undone
// here at the end. The action is kept as a bare pointer across the awaits, which holds because
// both callers pass string literals.
engine::Task<> FortuneWheelScreen::SpinAndPresent(const char* action) {
    LevelRewards::LevelRewards rewards;
    // Without a wheel the rewards stay empty: the event is still sent, but queueing and presenting
    // are skipped.
    if (FortuneWheel* wheel = _wheel.Get()) rewards = co_await wheel->Spin();
    co_await engine::DelayMs(PAUSE_AFTER_SPIN_MS);
    if (_analytics) _analytics->TrackEvent(ANALYTICS_CATEGORY, action, GetAnalyticsDictionaryForLevelRewards(rewards));
    if (!rewards.freeRewards.empty()) {
        // The rewards are queued before the presenter is opened, so they are already waiting when
        // it appears.
        _levelsRewards->EnqueueRewardConfigFromCustomRewards(rewards);
        std::optional<engine::SharedTask<>> presentation;
        if (_presenter) presentation = _presenter->Open();
        // Awaiting the presentation keeps the choices disabled until it is over. Without a
        // presenter, or when Open returns nothing, the round ends at once and the rewards stay
        // queued.
        if (presentation) co_await *presentation;
    }
    _busy = false;
    SetChoiceInteractable(true);
}

void FortuneWheelScreen::HandleNoThanksPress() {
    if (!_spun || _busy) return;
    // Raised before the pop, so another press while the screen is leaving sends no second "close"
    // and pops nothing further.
    _busy = true;
    if (_analytics) _analytics->TrackEvent(ANALYTICS_CATEGORY, "close");
    // Pops only while this screen is on top; otherwise Pop would remove some other screen.
    if (auto navigator = GetNavigator(); navigator && navigator->GetCurrent() == this) navigator->Pop();
}

engine::Prefab FortuneWheelScreen::Prefab() {
    return {"FortuneWheelScreen", [](engine::Transform* parent) {
                const auto page = KitBuilders::Page("FortuneWheelScreen", parent);
                auto* screen = page.root->GetGameObject()->AddComponent<FortuneWheelScreen>();
                engine::Transform* content = page.content;

                // A tap anywhere starts the free spin.
                engine::Image* anywhere = engine::UiFactory::CreateImage("FullscreenButton", content, Palette::EmojiHidden);
                anywhere->GetRectTransform()->Stretch();
                screen->_fullscreenButton = anywhere->GetGameObject()->AddComponent<engine::Button>();

                engine::Text* title = KitBuilders::Title("Title", content, "Lucky wheel", Palette::Ink);
                KitBuilders::Place(title->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -kTop}, {0, 100});
                engine::Text* info = KitBuilders::Label("Info", content, "Spin the wheel for a free gift!",
                                                        Metrics::BodySize, Palette::Muted);
                KitBuilders::Place(info->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -kTop - 100}, {0, 60});
                screen->_textInfo = info->GetGameObject();

                engine::Image* rim = engine::UiFactory::CreateImage("Rim", content, Palette::AccentDeep,
                                                                    engine::UiSprites::Circle(static_cast<int>(kWheel + 40)));
                KitBuilders::Place(rim->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20},
                                   {kWheel + 40, kWheel + 40});
                // Rim, wedges, pictures and hub do not take raycasts, so a tap on the wheel is
                // left to the full-screen button behind them.
                rim->SetRaycastTarget(false);
                engine::RectTransform* wheelRect = engine::RectTransform::Create("Wheel", rim->GetTransform());
                KitBuilders::Place(wheelRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kWheel, kWheel});
                auto* wheel = wheelRect->GetGameObject()->AddComponent<FortuneWheel>();
                wheel->_wheelRectTransform = wheelRect;
                // The order of _slots is the slot index used by the wheel, so it must match the
                // index given to BuildSlot.
                for (int i = 0; i < FortuneWheel::SLOTS_COUNT; ++i)
                    wheel->_slots.emplace_back(BuildSlot(wheelRect->GetTransform(), i));
                // Hub and cursor hang on the rim rather than on the wheel, so they stay still
                // while the wheel turns.
                engine::Image* hub = engine::UiFactory::CreateImage("Hub", rim->GetTransform(), Palette::AccentDeep,
                                                                    engine::UiSprites::Circle(140));
                KitBuilders::Place(hub->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 140});
                hub->SetRaycastTarget(false);
                KitBuilders::EmojiImage("Gift", hub->GetTransform(), U'\U0001F381', 90);

                engine::RectTransform* cursor = engine::RectTransform::Create("Cursor", rim->GetTransform());
                KitBuilders::Place(cursor, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.2f}, {0, 20}, {100, 110});
                engine::Image* arrow = KitBuilders::EmojiImage("Arrow", cursor->GetTransform(), U'\U0001F53B', 110);
                arrow->GetRectTransform()->Stretch();
                wheel->_cursorRectTransform = cursor;
                screen->_wheel = wheel;

                // Anchors a button by its bottom edge to the bottom centre of the content. Spin at
                // 300 and "Spin again" at 340 overlap, which works because the first is hidden
                // when the second is shown.
                auto place = [](engine::Button* button, float y, float width) {
                    KitBuilders::Place(button->GetGameObject()->GetComponent<engine::RectTransform>(), {0.5f, 0},
                                       {0.5f, 0}, {0.5f, 0}, {0, y}, {width, Metrics::ButtonHeight});
                };
                engine::Button* spin = KitBuilders::PrimaryButton("SpinButton", content, "Spin");
                place(spin, 300, 560);
                screen->_spinButton = spin;
                engine::Button* again = KitBuilders::PrimaryButton("TryAgainButton", content, "\xE2\x96\xB6 Spin again");
                place(again, 340, 620);
                screen->_tryAgainButton = again;
                engine::Button* no = KitBuilders::SecondaryButton("NoThanksButton", content, "No thanks");
                place(no, 200, 620);
                screen->_noThanksButton = no;
                return page.root->GetGameObject();
            }};
}

}  // namespace Game::Progression::FortuneWheel
