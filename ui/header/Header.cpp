/*
 * Picks the setup the header shows and puts it on screen. Screen changes and changes at the top of
 * the custom stack both lead to SelectSetup, and ApplySetup then switches the parts, slides the
 * properties row, moves the coins panel and chooses the right-hand button. Inject must run before
 * Start, which subscribes to the injected navigator. A setup may arrive while earlier slides still
 * run, so those are stopped before new ones begin.
 */
#include "ui/header/Header.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/header/coins/CoinsPanel.h"
#include "ui/main/MainScreen.h"

namespace UI::Root::ScreensNavigator::Components::Header {
namespace {

using Navigation::NavigationEvent;
using Navigation::StackScreen;
using SetupPtr = std::shared_ptr<const HeaderSetup>;

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}

// Puts the rectangle at `from` at once, with y at 0, so a delay set on the returned tween makes it
// wait there and not at its old place.
engine::TweenHandle SlideX(engine::RectTransform* rect, float from, float to, float duration) {
    rect->SetAnchoredPosition({from, 0});
    return engine::Tweens::Property(
               rect, [](engine::RectTransform& r) { return r.GetAnchoredPosition().x; },
               [](engine::RectTransform& r, float x) { r.SetAnchoredPosition({x, r.GetAnchoredPosition().y}); },
               to, duration)
        .SetEase(engine::Ease::InOutQuad);
}

}  // namespace

void Header::Inject(engine::Injector& in) { in.ResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens); }

void Header::Start() {
    // In constructor order: header, experience bar, coins panel and right button on, properties
    // row off. It has no close handler, so the close button pops the stack.
    _defaultSetup = std::make_shared<const HeaderSetup>(true, true, true, true, false, CoinPanelPosition::Center);
    if (engine::Button* close = _closeButton.Get()) close->OnClick().Add([this] { HandleCloseButtonPress(); });
    _screensNavigator->GetEventsProvider().AddOnActiveScreenChangeListener(
        {this, &Header::HandleActiveScreenChange});
    _isListening = true;
    // The getter gives the top custom setup, or null for an empty stack, and the comparison is by
    // pointer, so removing a setup below the top counts as no change. The callback ignores the
    // value because SelectSetup reads the stack itself.
    BindData<SetupPtr>([this] { return _customSetupsStack.empty() ? SetupPtr{} : _customSetupsStack.back(); },
                       [this](const SetupPtr&) { SelectSetup(); },
                       [](const SetupPtr& a, const SetupPtr& b) { return a != b; });
}

void Header::OnDestroy() {
    // The flag is set only in Start, so a header destroyed before it started leaves the navigator
    // alone.
    if (!_isListening) return;
    _isListening = false;
    _screensNavigator->GetEventsProvider().RemoveOnActiveScreenChangeListener(
        {this, &Header::HandleActiveScreenChange});
}

void Header::AddVisualSetup(std::shared_ptr<const HeaderSetup> setup) {
    _customSetupsStack.push_back(std::move(setup));
}

void Header::RemoveVisualSetup(const std::shared_ptr<const HeaderSetup>& setup) {
    // Matches by pointer at any depth, so setups can be removed in any order. One call takes out
    // one entry: a setup added twice needs two removals, and an unknown one is ignored.
    auto it = std::find(_customSetupsStack.begin(), _customSetupsStack.end(), setup);
    if (it != _customSetupsStack.end()) _customSetupsStack.erase(it);
}

// The main screen counts as empty too, which is what lets custom setups and the settings button
// appear over it.
bool Header::IsStackEmpty() const {
    StackScreen* current = _screensNavigator->GetCurrent();
    return !current || dynamic_cast<Screens::Main::MainScreen*>(current) != nullptr;
}

void Header::HandleActiveScreenChange(const NavigationEvent<StackScreen>&) {
    SelectSetup();
}

void Header::SelectSetup() {
    SetupPtr setup = _defaultSetup;
    // Custom setups apply only over the main screen or an empty stack. Any other screen may bring
    // its own setup, and one that brings none, or returns null, gets the default.
    if (IsStackEmpty()) {
        if (!_customSetupsStack.empty()) setup = _customSetupsStack.back();
    } else if (auto* provider = dynamic_cast<IHeaderSetupProvider*>(_screensNavigator->GetCurrent())) {
        if (SetupPtr own = provider->GetHeaderSetup()) setup = std::move(own);
    }
    ApplySetup(std::move(setup));
}

void Header::ApplySetup(std::shared_ptr<const HeaderSetup> setup) {
    _activeSetup = std::move(setup);
    const HeaderSetup& s = *_activeSetup;
    SetActive(_container.Get(), s.headerEnabled);
    SetActive(_experienceBar.Get(), s.experienceBarEnabled);
    SetActive(_coinsPanel.Get(), s.coinsPanelEnabled);

    // The row slides; the panel's object shows or hides it.
    engine::RectTransform* row = _propertiesPanel ? _propertiesPanel->HorizontalLayoutRectTransform() : nullptr;
    if (row) {
        // A hiding slide left running could finish later and switch off a panel that this setup
        // shows.
        engine::Tweens::Kill(row);
        if (!s.propertiesPanelEnabled && _propertiesPanelWasEnabled) {
            engine::Ref<UI::Components::PropertiesPanel::PropertiesPanel> panel = _propertiesPanel;
            SlideX(row, 0, kPropertiesHiddenX, kSlideDuration).OnComplete([panel] { SetActive(panel.Get(), false); });
        } else if (!s.propertiesPanelEnabled) {
            // The previous setup had the row off as well, but its hiding slide may just have been
            // stopped short of its completion, so the object is switched off here.
            SetActive(_propertiesPanel.Get(), false);
        } else if (!_propertiesPanelWasEnabled) {
            SetActive(_propertiesPanel.Get(), true);
            // The row waits at -210 for 0.4 s and slides for 0.3 s, so it stands in place 0.7 s
            // after the setup is applied.
            SlideX(row, kPropertiesHiddenX, 0, kSlideDuration).SetDelay(kPropertiesInDelay);
        } else if (const float x = row->GetAnchoredPosition().x; x != 0) {
            // A slide stopped above (a new setup while the row waited or moved) would leave the row
            // shown but out of sight; it carries on from where it stood.
            SlideX(row, x, 0, kSlideDuration);
        }
    }
    _propertiesPanelWasEnabled = s.propertiesPanelEnabled;

    PlaceCoinsPanel(s.coinPanelPosition);

    // A close handler in the setup brings up the close button even over the main screen, since the
    // settings button would not run it.
    const bool offersSettings = !s.closeButtonHandler && IsStackEmpty();
    engine::Button* offered = offersSettings ? _settingsButton.Get() : _closeButton.Get();
    engine::Button* other = offersSettings ? _closeButton.Get() : _settingsButton.Get();
    // The setup's flag governs only the offered button; the other is off in either case, so the
    // two never show together.
    SetActive(other, false);
    SetActive(offered, s.rightButtonEnabled);
}

void Header::PlaceCoinsPanel(CoinPanelPosition position) {
    CoinPanel::CoinsPanel* panel = _coinsPanel.Get();
    engine::RectTransform* rect = panel ? panel->RectTransform() : nullptr;
    if (!rect) return;
    const bool right = position == CoinPanelPosition::Right;
    const float anchorX = right ? 1.0f : 0.5f;
    const float targetX = right ? COINS_PANEL_RIGHT_POS_X : COINS_PANEL_CENTER_POS_X;
    // A slide still running would go on writing x towards its old target, measured from the old
    // anchor.
    engine::Tweens::Kill(rect);
    // The pivot follows the anchor, where the panel stays put: the offsets then measure from the
    // panel's own edge on the right and from its middle when centred, whatever its width.
    const engine::Vector2 pivot = rect->GetPivot();
    const engine::Vector2 at = rect->GetAnchoredPosition();
    rect->SetPivot({anchorX, pivot.y});
    // Moving the pivot alone would shift the panel, so the position makes up for it: from pivot
    // 0.5 to 1 at a width of 200, x grows by 0.5 * 200 = 100. With the pivot already in place it
    // adds 0.
    rect->SetAnchoredPosition({at.x + (anchorX - pivot.x) * rect->GetRect().width, at.y});
    rect->SetAnchorsKeepingRect({anchorX, 1}, {anchorX, 1});
    engine::Tweens::Property(
        rect, [](engine::RectTransform& r) { return r.GetAnchoredPosition().x; },
        [](engine::RectTransform& r, float x) { r.SetAnchoredPosition({x, r.GetAnchoredPosition().y}); }, targetX,
        kSlideDuration)
        .SetEase(engine::Ease::InOutQuad);
}

void Header::HandleCloseButtonPress() {
    // A handler replaces the pop entirely, and the check for a leaving screen below does not apply
    // to it.
    if (_activeSetup && _activeSetup->closeButtonHandler) {
        _activeSetup->closeButtonHandler();
        return;
    }
    // The stack drops the popped screen at once, while it still shows leaving; a second press then would
    // pop the screen under it too.
    StackScreen* leaving = _leavingScreen.Get();
    if (leaving && leaving->GetGameObject()->ActiveInHierarchy()) return;
    StackScreen* current = _screensNavigator->GetCurrent();
    if (!current) return;
    // Stored before the pop, because afterwards the navigator no longer gives this screen as the
    // current one.
    _leavingScreen = current;
    _screensNavigator->Pop();
}

}  // namespace UI::Root::ScreensNavigator::Components::Header
