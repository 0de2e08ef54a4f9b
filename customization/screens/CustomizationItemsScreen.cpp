/*
 * Runs the screen for one customization category, from its injected parameters to its closing.
 * Inject fills the parameters and services, Awake wires the category buttons, and Start filters
 * and sorts the items and hands them to the slider. A category button replaces this screen with a
 * new one of the same class, while the header's close press pops it; both go through the shared
 * _isLeaving flag. Trying items on goes through the preview service, and ResetPreview puts the
 * worn profile back.
 */
#include "customization/screens/CustomizationItemsScreen.h"

#include <exception>
#include <string>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/customization/service/CustomizationExtensions.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "customization/screens/CustomizationCategoryNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/events/CustomizationCategoryOpened.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

using Game::Services::Customization::CustomizationExtensions;
using Game::Services::Customization::CustomizationType;
using Game::Services::Customization::ICustomizationService;

void CustomizationItemsScreen::Inject(engine::Injector& in) {
    BaseCustomizationScreen::Inject(in);
    CustomizationItemsScreenParameters parameters;
    // Without bound parameters the defaults stay: the Body category, not a preview, with no close
    // action and no interstitial owed.
    if (in.TryResolve(parameters)) {
        _type = parameters.type;
        _isPreview = parameters.isPreview;
        _previewItem = std::move(parameters.previewItem);
        _onClose = std::move(parameters.onClose);
        _interOnClose = parameters.interOnClose;
    }
    // Each of these services may be absent, so every use further down tests its pointer first.
    in.TryResolve(_customizationService);
    in.TryResolve(_remoteConfig);
    in.TryResolve(_analyticsService);
    in.TryResolve(_adsMonetizationService);
    in.TryResolve(_signalBus);
}

std::shared_ptr<const Components::Header::HeaderSetup> CustomizationItemsScreen::HeaderSetup() const {
    // Built on the first request and then reused. It takes in _isPreview, so the first request has
    // to come after Inject; a later change of the flag would not reach the cached setup.
    if (!_headerSetup)
        _headerSetup = std::make_shared<const Components::Header::HeaderSetup>(
            true, !_isPreview, true, true, false, Components::Header::CoinPanelPosition::Center,
            [self = engine::Ref<CustomizationItemsScreen>(const_cast<CustomizationItemsScreen*>(this))] {
                // The setup is shared and can outlive the screen, so the callback holds a Ref and
                // checks it instead of keeping a bare pointer.
                if (CustomizationItemsScreen* screen = self.Get()) screen->HandleClosePress();
            });
    return _headerSetup;
}

void CustomizationItemsScreen::Awake() {
    CustomizationRadialButtonGroup* ring = radialButtonGroup.Get();
    CustomizationColorHandle* shortcut = colorHandle.Get();
    // Preview mode returns before any listener is added, so _isSubscribed stays false and
    // OnDestroy has nothing to remove.
    if (_isPreview) {
        if (ring) ring->GetGameObject()->SetActive(false);
        if (shortcut) shortcut->GetGameObject()->SetActive(false);
        return;
    }
    const Utils::Events::Listener<CustomizationType> handler(this,
                                                             &CustomizationItemsScreen::HandleCustomizationButtonClick);
    if (ring) {
        ring->ActiveCustomizationType = _type;
        ring->IsButtonsTransparent = true;
        ring->OnButtonsClickEvent().AddListener(handler);
    }
    if (shortcut) {
        // The shortcut leads to the body colours, so it is marked to hide when Body is the open
        // category.
        shortcut->ShouldHide = _type == CustomizationType::Body;
        shortcut->IsButtonsTransparent = true;
        if (CustomizationToolButton* button = shortcut->ToolButton()) button->OnButtonClickEvent().AddListener(handler);
    }
    _isSubscribed = true;
}

void CustomizationItemsScreen::Start() {
    // Read before the service check, so OrderedAccessType is filled even if no tiles can be built.
    _orderedAccessType = CustomizationItemsOrder::ReadOrder(_remoteConfig.get());
    if (!_customizationService) return;
    std::vector<ICustomizationService::Item> items;
    // Null entries are dropped here because IsOfType takes the item by reference.
    for (const auto& item : _customizationService->ActualItemsSetConfig())
        if (item && CustomizationCategoryNames::IsOfType(*item, _type)) items.push_back(item);
    CustomizationItemsOrder::Sort(items, _orderedAccessType, *_customizationService);
    CustomizationSlider* slider = customizationSlider.Get();
    if (slider) {
        // The tiles must exist before either ScrollTo below can look for one.
        slider->CreateItems(items, _type, false);
        if (_previewItem) {
            if (_previewService) _previewService->PreviewItem(_previewItem);
            slider->ScrollTo(_previewItem, false).Forget();
        } else {
            // With no preview item the row opens at the item of this category worn in the current
            // profile.
            slider->ScrollTo(CustomizationExtensions::WornItem(_customizationService->CurrentProfile(), _type), false)
                .Forget();
        }
    }
    engine::Log::Info("Opened {} customization category", CustomizationCategoryNames::Name(_type));
    if (_signalBus) {
        // A standard exception from the signal is logged and goes no further, so it cannot break
        // the start of a screen whose tiles are already built.
        try {
            _signalBus->Fire(Game::InGameEvents::CustomizationCategoryOpened{_type});
        } catch (const std::exception& e) {
            engine::Log::Warning("CustomizationItemsScreen: CustomizationCategoryOpened: {}", e.what());
        }
    }
}

void CustomizationItemsScreen::OnDestroy() {
    if (_isSubscribed) {
        // An equal listener is rebuilt from the same object and method; a change to the pair in
        // Awake must be repeated here, or the old one stays registered.
        const Utils::Events::Listener<CustomizationType> handler(
            this, &CustomizationItemsScreen::HandleCustomizationButtonClick);
        if (CustomizationRadialButtonGroup* ring = radialButtonGroup.Get())
            ring->OnButtonsClickEvent().RemoveListener(handler);
        if (CustomizationColorHandle* shortcut = colorHandle.Get())
            if (CustomizationToolButton* button = shortcut->ToolButton())
                button->OnButtonClickEvent().RemoveListener(handler);
        _isSubscribed = false;
    }
    BaseCustomizationScreen::OnDestroy();
}

// Does nothing unless both services are there. It can be called repeatedly: a close press resets
// at once, and OnBecameInactive may do so again.
void CustomizationItemsScreen::ResetPreview() {
    if (_previewService && _customizationService)
        _previewService->ResetPreview(_customizationService->CurrentProfile(), {});
}

void CustomizationItemsScreen::OnAppear(std::function<void()> onComplete) {
    ResetPreview();
    BaseCustomizationScreen::OnAppear(std::move(onComplete));
}

void CustomizationItemsScreen::OnBecameActive() {
    GetGameObject()->SetActive(true);
    BaseCustomizationScreen::OnBecameActive();
}

void CustomizationItemsScreen::OnBecameInactive() {
    ResetPreview();
    GetGameObject()->SetActive(false);
    BaseCustomizationScreen::OnBecameInactive();
}

void CustomizationItemsScreen::OnDisappear(std::function<void()> onComplete) {
    // A null service stands for "no interstitial owed" and sends Disappear straight to the base
    // class.
    Disappear(engine::Ref<CustomizationItemsScreen>(this), _interOnClose ? _adsMonetizationService : nullptr,
              std::move(onComplete))
        .Forget();
}

// Static, with a Ref and its own share of the ads service, because the screen may be destroyed
// while the interstitial is awaited. Nothing of the screen is touched until the Ref is resolved
// again.
engine::Task<> CustomizationItemsScreen::Disappear(
    engine::Ref<CustomizationItemsScreen> self,
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads, std::function<void()> onComplete) {
    if (ads) {
        try {
            co_await ads->TryShowInterstitial(kCloseInterstitial);
        } catch (const std::exception& e) {
            // A failed interstitial must not hold up the closing, so it is logged and the code
            // goes on.
            engine::Log::Warning("CustomizationItemsScreen: the interstitial failed: {}", e.what());
        }
    }
    CustomizationItemsScreen* screen = self.Get();
    if (!screen) {
        // The navigator waits for its completion even from a screen that went meanwhile.
        if (onComplete) onComplete();
        co_return;
    }
    // The qualified name calls the base version directly; a virtual call would land in OnDisappear
    // above and start this coroutine again.
    screen->BaseCustomizationScreen::OnDisappear(std::move(onComplete));
}

void CustomizationItemsScreen::HandleCustomizationButtonClick(CustomizationType type) {
    if (_isLeaving) return;
    auto navigator = GetNavigator();
    // Presses that arrive while another screen is in front are ignored. The flag is set after this
    // check, so such a press does not block a later one.
    if (!navigator || navigator->GetCurrent() != this) return;
    _isLeaving = true;
    if (_analyticsService)
        _analyticsService->TrackEvent("customization_screen", "category_select",
                                      {{"category", std::string(CustomizationCategoryNames::Name(type))}});
    // The interstitial owed on close moves to the new category, to be shown once.
    const bool interOnClose = std::exchange(_interOnClose, false);
    // The close action is passed on without being called: it belongs to the final close, not to a
    // change of category.
    navigator->ReplaceWith<CustomizationItemsScreen>(GetContextDecorator(type, false, nullptr, _onClose, interOnClose));
}

void CustomizationItemsScreen::HandleClosePress() {
    if (_isLeaving) return;
    auto navigator = GetNavigator();
    if (!navigator || navigator->GetCurrent() != this) return;
    _isLeaving = true;
    // The preview is reset and the close action run while this screen is still on the stack; the
    // pop comes last.
    ResetPreview();
    if (_onClose) _onClose();
    navigator->Pop();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
