/*
 * Builds the promotion button, decides whether it is visible and opens the promotion screen on a
 * press. Awake relies on Inject having run: it reads the remote switch, subscribes to the tutorial
 * signal, hooks the click and only then hides the object if it is not due. The signal handler can
 * show it later, and OnDestroy undoes both hookups.
 */
#include "ads/crosspromo/CrossPromoButton.h"

#include <exception>

#include "ads/crosspromo/CrossPromoScreen.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/RemoteValueReader.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"
#include "ui/main/MainScreenPrefabs.h"

namespace Game::Services::CrossPromo {

using ::Services::Tutorial::TutorialStep;
using ::Services::Tutorial::TutorialStepCompleted;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

engine::Prefab CrossPromoButton::Prefab() {
    return {"CrossPromoButton", [](engine::Transform* parent) {
                constexpr float barHeight = UI::Root::ScreensNavigator::Screens::Main::MainScreenPrefabs::TabBarHeight;
                engine::Button* button =
                    KitBuilders::EmojiIconButton("CrossPromoButton", parent, U'\U0001F4E3', Palette::Surface);
                // Anchored to the bottom left corner with the pivot in the middle, so half the
                // button's size is added to each offset to keep its edges clear of the screen side
                // and the tab bar.
                KitBuilders::Place(button->GetComponent<engine::RectTransform>(), {0, 0}, {0, 0}, {0.5f, 0.5f},
                                   {Metrics::Margin + Metrics::IconButton / 2,
                                    barHeight + Metrics::Gap + Metrics::IconButton / 2},
                                   {Metrics::IconButton, Metrics::IconButton});
                button->GetGameObject()->AddComponent<CrossPromoButton>();
                return button->GetGameObject();
            }};
}

void CrossPromoButton::Inject(engine::Injector& in) {
    // The bus is optional and checked for null before use; without it the button is decided once
    // in Awake. The other services are required.
    in.TryResolve(_signalBus);
    in.Resolve(_remoteConfigService);
    in.Resolve(_tutorialService);
    in.ResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
}

void CrossPromoButton::Awake() {
    // Read once, so a later change of the remote value does not reach this button.
    _canBeShown = ::Services::RemoteValueReader::ReadBool(_remoteConfigService->GetValue(kShowPromoButtonKey));
    if (_signalBus) {
        try {
            _subscription = _signalBus->Subscribe<TutorialStepCompleted>(
                [this](const TutorialStepCompleted& completed) { HandleTutorialStepCompleted(completed); });
            // Set only after Subscribe has returned, so if it throws OnDestroy does not try to
            // unsubscribe.
            _subscribed = true;
        } catch (const std::exception& e) {
            engine::Log::Warning("the promotion button will not hear the tutorial: {}", e.what());
        }
    }
    _button = engine::Ref<engine::Button>(GetGameObject()->GetComponent<engine::Button>());
    if (engine::Button* button = _button.Get()) _click = button->OnClick().Add([this] { HandleClick(); });
    _isShowing = _canBeShown && _tutorialService->IsGameFlowTutorialCompleted();
    // Comes last, when the subscription already exists, because a hidden button depends on the
    // signal to appear.
    if (!_isShowing) GetGameObject()->SetActive(false);
}

void CrossPromoButton::OnDestroy() {
    if (engine::Button* button = _button.Get(); button && _click) button->OnClick().Remove(_click);
    // Zero means no click handler, so a repeated call would not remove it twice.
    _click = 0;
    if (_signalBus && _subscribed) _signalBus->TryUnsubscribe<TutorialStepCompleted>(_subscription);
    _subscribed = false;
}

void CrossPromoButton::HandleTutorialStepCompleted(const TutorialStepCompleted& completed) {
    // Only the time-skip step counts, and it cannot override a remote switch that is off. A button
    // already on screen is left alone.
    if (completed.step != TutorialStep::TimeSkip || !_canBeShown || _isShowing) return;
    _isShowing = true;
    GetGameObject()->SetActive(true);
}

void CrossPromoButton::HandleClick() {
    // With no current screen the cast gives null and the push goes ahead.
    if (dynamic_cast<CrossPromoScreen*>(_screensNavigator->GetCurrent())) return;
    _screensNavigator->Push<CrossPromoScreen>();
}

}  // namespace Game::Services::CrossPromo
