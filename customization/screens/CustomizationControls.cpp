/*
 * Drives the badge's pulse, the category buttons and the ring that groups them. A click passes
 * upwards: the tool button raises an event with its category, and the ring raises the same
 * category as its own event, so an owner needs one listener for all buttons. Badges follow the
 * customization service, which is asked again on awake, on enable and after each dressed event.
 * Callbacks and coroutines that outlive a call hold Refs and test them before use.
 */
#include "customization/screens/CustomizationControls.h"

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "pet/events/CustomizationItemDressedEvent.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

using Game::Services::Customization::CustomizationType;

void Badge::Show() {
    GetGameObject()->SetActive(true);
    // SetupBadge() may call this many times; leaving a running pulse alone keeps it from starting
    // over each time.
    if (_animation.IsPlaying()) return;
    _animation = engine::Tweens::Sequence();
    // One pass is 1 s of rest and 0.15 s of growth to 1.2. Yoyo plays every second pass backwards,
    // so the badge shrinks, rests 1 s and then rests 1 s more before growing again: a period of
    // 2.3 s, repeated until killed.
    _animation.AppendInterval(PulseRest)
        .Append(engine::Tweens::Scale(GetTransform(), PulseScale, PulseGrow))
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void Badge::Hide() {
    if (_animation.IsActive()) _animation.Kill();
    GetGameObject()->SetActive(false);
    // Killing the sequence leaves the scale where it stood, perhaps 1.1, so it is put back to 1
    // for the next Show().
    GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

bool Badge::IsShown() const { return GetGameObject()->ActiveSelf(); }

void Badge::OnDestroy() {
    if (_animation.IsActive()) _animation.Kill();
}

void CustomizationToolButton::Inject(engine::Injector& in) {
    in.TryResolve(_customizationService);
    in.TryResolve(_signalBus);
}

void CustomizationToolButton::Awake() {
    if (auto* button = GetGameObject()->GetComponent<engine::Button>()) {
        _button = engine::Ref<engine::Button>(button);
        _click = button->OnClick().Add([this] { _onButtonClick.Invoke(customizationType); });
    }
    // The bus is optional. Inject() has to run before this, or the button never hears of dressed
    // items.
    if (_signalBus) {
        _dressed = _signalBus->Subscribe<Game::InGameEvents::CustomizationItemDressedEvent>([this] { SetupBadge(); });
        _isSubscribed = true;
    }
    SetupBadge();
}

void CustomizationToolButton::OnEnable() { SetupBadge(); }

void CustomizationToolButton::OnDestroy() {
    if (engine::Button* button = _button.Get()) button->OnClick().Remove(_click);
    _click = 0;
    if (_isSubscribed && _signalBus)
        _signalBus->TryUnsubscribe<Game::InGameEvents::CustomizationItemDressedEvent>(_dressed);
    _isSubscribed = false;
}

void CustomizationToolButton::SetupBadge() {
    Badge* shown = badge.Get();
    if (!shown) return;
    if (_customizationService && _customizationService->ShouldShowBadgeForType(customizationType))
        shown->Show();
    else
        shown->Hide();
}

void CustomizationRadialButtonGroup::Start() {
    for (const auto& ref : customizationToolButtons) {
        CustomizationToolButton* button = ref.Get();
        if (!button) continue;
        button->OnButtonClickEvent().AddListener({this, &CustomizationRadialButtonGroup::HandleButtonClick});
        engine::GameObject* object = button->GetGameObject();
        auto* group = object->GetComponent<engine::CanvasGroup>();
        if (!group) group = object->AddComponent<engine::CanvasGroup>();
        // Set before the fade below starts, so a transparent button fades from 0.6 and not from 1.
        if (IsButtonsTransparent) group->SetAlpha(kTransparentAlpha);
        // The open category's own button leaves the ring.
        if (ActiveCustomizationType && button->CustomizationType() == *ActiveCustomizationType)
            engine::Tweens::Fade(group, 0, 0.4f).SetEase(engine::Ease::OutBack).OnComplete(
                [ref] {
                    if (CustomizationToolButton* b = ref.Get()) b->GetGameObject()->SetActive(false);
                });
    }
    // Tells OnDestroy() that Start() ran and there are listeners to remove.
    _isSubscribed = true;
}

void CustomizationRadialButtonGroup::OnDestroy() {
    if (!_isSubscribed) return;
    for (const auto& ref : customizationToolButtons)
        if (CustomizationToolButton* button = ref.Get())
            button->OnButtonClickEvent().RemoveListener({this, &CustomizationRadialButtonGroup::HandleButtonClick});
    _isSubscribed = false;
}

void CustomizationRadialButtonGroup::HandleButtonClick(CustomizationType type) { _onButtonsClick.Invoke(type); }

engine::Task<> CustomizationRadialButtonGroup::ShowComponents() {
    return Scale(engine::Ref<CustomizationRadialButtonGroup>(this), 0, 1, true);
}

engine::Task<> CustomizationRadialButtonGroup::HideComponents() {
    return Scale(engine::Ref<CustomizationRadialButtonGroup>(this), 1, 0, false);
}

engine::Task<> CustomizationRadialButtonGroup::Scale(engine::Ref<CustomizationRadialButtonGroup> self, float from,
                                                      float to, bool grow) {
    CustomizationRadialButtonGroup* group = self.Get();
    if (!group) co_return;
    // Children are collected as Refs up front, because one may be destroyed, or the child order
    // may change, during the waits below.
    std::vector<engine::Ref<engine::Transform>> children;
    engine::Transform* t = group->GetTransform();
    for (int i = 0; i < t->GetChildCount(); ++i) {
        children.emplace_back(t->GetChild(i));
        // Only growing sets a starting scale; hiding shrinks each child from the scale it has.
        if (grow) t->GetChild(i)->SetLocalScale(engine::Vector3(from, from, from));
    }
    for (const auto& child : children) {
        // The wait comes before each child, the first included: five children start at about 30,
        // 60, 90, 120 and 150 ms, and the task ends at about 350 ms.
        co_await engine::DelayMs(kStepMs);
        if (!self.Get()) co_return;
        if (engine::Transform* c = child.Get())
            engine::Tweens::Scale(c, engine::Vector3(to, to, to), kGrowSeconds)
                .SetEase(grow ? engine::Ease::OutBack : engine::Ease::InBack);
    }
    // As long as one child's tween, 0.2 s, so the last child has about finished when the task
    // ends. With no children this is the only wait.
    co_await engine::DelayMs(kTailMs);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
