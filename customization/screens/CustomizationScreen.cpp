/*
 * Runs the customization tab: it requests the preview scene, shows and hides the ring of category
 * buttons, and opens an items screen when one is pressed. Awake collects the buttons and Start
 * subscribes to them. Appearing and disappearing are coroutines that finish their own interface
 * work before handing the completion callback to the base class. Since the screen can be destroyed
 * during a wait, they hold a Ref and resolve it again after each one.
 */
#include "customization/screens/CustomizationScreen.h"

#include <exception>
#include <string>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/customization/service/ICustomizationPreviewService.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "customization/screens/CustomizationCategoryNames.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

using Game::Services::Customization::CustomizationType;

void CustomizationScreen::Inject(engine::Injector& in) {
    in.TryResolve(_analyticsService);
    in.TryResolve(_customizationService);
    in.TryResolve(_customizationPreviewService);
    in.TryResolve(_adsMonetizationService);
    // The root navigator is asked for by id, as it may differ from the navigator this screen
    // itself sits on; ItemsNavigator chooses between the two.
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
}

void CustomizationScreen::Awake() {
    FadingStackScreen::Awake();
    // The buttons are gathered once and kept as Refs, so later loops skip any that are gone. A
    // button added after Awake would get neither a listener nor a badge update.
    for (CustomizationToolButton* button : GetGameObject()->GetComponentsInChildren<CustomizationToolButton>(true))
        _customizationToolButtons.emplace_back(button);
    // Kept hidden until ShowUI fades it in.
    if (engine::Image* pointers = pointersImage.Get()) pointers->GetGameObject()->SetActive(false);
    LoadScene(engine::Ref<CustomizationScreen>(this), _customizationPreviewService).Forget();
}

void CustomizationScreen::Start() {
    // Starts from the worn profile, dropping whatever an earlier screen left on the preview.
    if (_customizationPreviewService && _customizationService)
        _customizationPreviewService->ResetPreview(_customizationService->CurrentProfile(), {});
    const Utils::Events::Listener<CustomizationType> handler(this, &CustomizationScreen::HandleCustomizationButtonClick);
    for (const auto& ref : _customizationToolButtons)
        if (CustomizationToolButton* button = ref.Get()) button->OnButtonClickEvent().AddListener(handler);
    _isSubscribed = true;
}

void CustomizationScreen::OnDestroy() {
    if (_isSubscribed) {
        const Utils::Events::Listener<CustomizationType> handler(this,
                                                                 &CustomizationScreen::HandleCustomizationButtonClick);
        for (const auto& ref : _customizationToolButtons)
            if (CustomizationToolButton* button = ref.Get()) button->OnButtonClickEvent().RemoveListener(handler);
        _isSubscribed = false;
    }
    FadingStackScreen::OnDestroy();
}

// Requests the preview scene and shows the loader meanwhile. Awake and OnMainScreenActivation both
// start it, so runs can overlap and _loads counts them: with two under way, the first to end
// brings the count to 1 and the loader stays; the second brings it to 0 and hides it.
engine::Task<> CustomizationScreen::LoadScene(
    engine::Ref<CustomizationScreen> self,
    std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> preview) {
    CustomizationScreen* screen = self.Get();
    if (!screen || !preview) co_return;
    ++screen->_loads;
    if (engine::GameObject* loader = screen->loaderUI.Get()) loader->SetActive(true);
    try {
        co_await preview->RequestPreviewSceneLoading();
    } catch (const std::exception& e) {
        // A failed load falls through to the same countdown as a finished one; leaving early here
        // would keep the loader up and IsLoading true.
        engine::Log::Error("CustomizationScreen: the customization scene could not be loaded: {}", e.what());
    }
    screen = self.Get();
    if (!screen) co_return;
    if (--screen->_loads == 0)
        if (engine::GameObject* loader = screen->loaderUI.Get()) loader->SetActive(false);
}

void CustomizationScreen::OnMainScreenActivation() {
    // Back from a screen over the whole main screen (an items screen pushed from here among them).
    _isPushing = false;
    for (const auto& ref : _customizationToolButtons)
        if (CustomizationToolButton* button = ref.Get()) button->SetupBadge();
    // The scene is requested again on each return to the main screen, not just in Awake.
    LoadScene(engine::Ref<CustomizationScreen>(this), _customizationPreviewService).Forget();
    // As a tab it is in front again without a stack of its own making it so.
    _onBecameActive.Invoke();
}

void CustomizationScreen::OnAppear(std::function<void()> onComplete) {
    Appear(engine::Ref<CustomizationScreen>(this), std::move(onComplete)).Forget();
}

engine::Task<> CustomizationScreen::Appear(engine::Ref<CustomizationScreen> self, std::function<void()> onComplete) {
    CustomizationScreen* screen = self.Get();
    // The local pointer keeps the ads service alive through the wait, even if the screen that
    // supplied it is destroyed.
    if (std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads =
            screen->_adsMonetizationService) {
        try {
            // The interstitial is awaited before ShowUI, so the ring does not play its entrance
            // behind it.
            co_await ads->TryShowInterstitial(kShownInterstitial);
        } catch (const std::exception& e) {
            engine::Log::Warning("CustomizationScreen: the interstitial failed: {}", e.what());
        }
    }
    screen = self.Get();
    if (!screen) {
        // The callback still has to run when the screen is gone, or whoever waits for the
        // appearance would wait for good.
        if (onComplete) onComplete();
        co_return;
    }
    co_await screen->ShowUI();
    screen = self.Get();
    if (!screen) {
        if (onComplete) onComplete();
        co_return;
    }
    // Called last, so the base class takes over once the ring and pointers are in place. The
    // qualified name avoids coming back into this class's OnAppear.
    screen->FadingStackScreen::OnAppear(std::move(onComplete));
}

void CustomizationScreen::OnDisappear(std::function<void()> onComplete) {
    Disappear(engine::Ref<CustomizationScreen>(this), std::move(onComplete)).Forget();
}

engine::Task<> CustomizationScreen::Disappear(engine::Ref<CustomizationScreen> self, std::function<void()> onComplete) {
    co_await self.Get()->HideUI();
    CustomizationScreen* screen = self.Get();
    if (!screen) {
        if (onComplete) onComplete();
        co_return;
    }
    // The base class gets its turn after HideUI, so the pointers have faded and the ring is hidden
    // by then.
    screen->FadingStackScreen::OnDisappear(std::move(onComplete));
}

engine::Task<> CustomizationScreen::ShowUI() {
    // A member coroutine does not keep its object alive, so it holds a Ref and tests it before
    // touching members after a wait.
    engine::Ref<CustomizationScreen> self(this);
    if (CustomizationRadialButtonGroup* ring = radialButtonGroup.Get()) {
        ring->GetGameObject()->SetActive(true);
        co_await ring->ShowComponents();
    }
    if (!self.Get()) co_return;
    if (engine::Image* pointers = pointersImage.Get()) {
        pointers->GetGameObject()->SetActive(true);
        engine::Color color = pointers->GetColor();
        // Alpha is set to 0 first, so each fade runs from 0 to 0.5 in 0.1 seconds whatever value
        // the last one left.
        color.a = 0;
        pointers->SetColor(color);
        co_await engine::Tweens::Fade(pointers, kPointersAlpha, kPointersSeconds).AwaitCompletion();
    }
}

engine::Task<> CustomizationScreen::HideUI() {
    engine::Ref<CustomizationScreen> self(this);
    // Pointers that are already inactive are not faded, which spares the wait when there is
    // nothing to see.
    if (engine::Image* pointers = pointersImage.Get(); pointers && pointers->GetGameObject()->ActiveSelf())
        co_await engine::Tweens::Fade(pointers, 0, kPointersSeconds).AwaitCompletion();
    if (!self.Get()) co_return;
    // The image is looked up afresh because the pointer from before the fade may no longer be
    // valid.
    if (engine::Image* pointers = pointersImage.Get()) pointers->GetGameObject()->SetActive(false);
    if (CustomizationRadialButtonGroup* ring = radialButtonGroup.Get()) ring->GetGameObject()->SetActive(false);
}

void CustomizationScreen::OnBecameActive() {
    GetGameObject()->SetActive(true);
    // The items screen opened from here has given way again, so the buttons may open another.
    _isPushing = false;
    for (const auto& ref : _customizationToolButtons)
        if (CustomizationToolButton* button = ref.Get()) button->SetupBadge();
    // Listeners of this event run before the base class handles the activation.
    _onBecameActive.Invoke();
    FadingStackScreen::OnBecameActive();
}

void CustomizationScreen::OnBecameInactive() {
    FadingStackScreen::OnBecameInactive();
}

// Prefers the root navigator, so the items screen covers the whole main screen and not just this
// tab; the screen's own navigator is the fallback.
std::shared_ptr<Navigation::StackNavigator> CustomizationScreen::ItemsNavigator() const {
    return _screensNavigator ? _screensNavigator : GetNavigator();
}

void CustomizationScreen::HandleCustomizationButtonClick(CustomizationType type) {
    // A second press before the items screen has come up would otherwise push two of them.
    if (_isPushing) return;
    auto navigator = ItemsNavigator();
    // Leaves before _isPushing is set, so a later press can try again.
    if (!navigator) {
        engine::Log::Error("CustomizationScreen: no navigator to open the {} items on",
                           CustomizationCategoryNames::Name(type));
        return;
    }
    _isPushing = true;
    if (_analyticsService)
        _analyticsService->TrackEvent("customization_screen", "category_select",
                                      {{"category", std::string(CustomizationCategoryNames::Name(type))}});
    // The final true makes the new screen owe an interstitial on its close. If nothing was pushed,
    // this screen gets no activation to clear the flag, so it is cleared here; otherwise the
    // buttons would stay dead.
    if (!navigator->Push<CustomizationItemsScreen>(
            CustomizationItemsScreen::GetContextDecorator(type, false, nullptr, {}, true)))
        _isPushing = false;
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
