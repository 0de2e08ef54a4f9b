/*
 * Runs one tab button: a click becomes an OnPress event carrying the tab, while SetActive and
 * SetLocked change its looks. The two states are independent, and both feed UpdateInteractable,
 * which alone decides whether the button takes presses. Nothing here selects the tab on a click; a
 * listener has to call SetActive back. Either setter may run before Awake, since both gather the
 * parts themselves through TakeParts.
 */
#include "ui/main/tabs/TabBarTab.h"

#include <utility>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "ui/main/tabs/TabBarTabContent.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

// Stores the sizes without applying them, so the rectangle must already have the inactive size.
void TabBarTab::Configure(std::string id, std::vector<TabBarTabContent*> contents, engine::Image* lockedImage,
                          engine::Vector2 inactiveSize, engine::Vector2 activeSize) {
    _id = std::move(id);
    _contents.clear();
    for (TabBarTabContent* content : contents) _contents.emplace_back(content);
    _lockedImage = lockedImage;
    _inactiveSize = inactiveSize;
    _activeSize = activeSize;
}

void TabBarTab::Awake() { TakeParts(); }

// Looks up only what is still null, so repeated calls keep the parts already found.
void TabBarTab::TakeParts() {
    if (!_rectTransform.Get()) _rectTransform = engine::RectTransform::Ensure(GetGameObject());
    if (!_button.Get()) _button = GetComponent<engine::Button>();
}

void TabBarTab::Start() {
    if (engine::Button* button = _button.Get()) _clickListener = button->OnClick().Add([this] { HandlePress(); });
}

void TabBarTab::OnDestroy() {
    if (engine::Button* button = _button.Get(); button && _clickListener) button->OnClick().Remove(_clickListener);
    _clickListener = 0;
}

void TabBarTab::HandlePress() { _onPress.Invoke(this); }

void TabBarTab::UpdateInteractable() {
    // Both states close the button: choosing another tab must not open a locked one, and unlocking must
    // not open the chosen one.
    if (engine::Button* button = _button.Get()) button->SetInteractable(!_isActive && !_isLocked);
}

void TabBarTab::SetActive(bool isActive, bool isAnimated, float duration) {
    // Unchanged states stop here, so selecting the chosen tab again calls no part and restarts no
    // tween.
    if (_isActive == isActive) return;
    _isActive = isActive;
    TakeParts();
    engine::RectTransform* rect = _rectTransform.Get();
    engine::Tweens::Kill(rect);
    for (const auto& content : _contents)
        if (TabBarTabContent* part = content.Get()) part->SetActive(isActive, isAnimated, duration);
    UpdateInteractable();
    const engine::Vector2 size = isActive ? _activeSize : _inactiveSize;
    if (isAnimated)
        engine::Tweens::SizeDelta(rect, size, duration).SetEase(engine::Ease::Linear);
    else
        rect->SetSizeDelta(size);
}

void TabBarTab::SetLocked(bool isLocked, bool isAnimated, float duration) {
    if (_isLocked == isLocked) return;
    _isLocked = isLocked;
    TakeParts();
    // Comes before the padlock check so that a tab without a padlock image still locks its button.
    UpdateInteractable();
    engine::Image* lock = _lockedImage.Get();
    if (!lock) return;
    const float alpha = isLocked ? 1.0f : 0.0f;
    // Start values are the opposite end of each range: locking goes from alpha 0 and scale 1.2 to
    // 1 and 1, unlocking from 1 and 1 to 0 and 1.2.
    const float startAlpha = 1.0f - alpha;
    const float scale = isLocked ? LockedScale : UnlockedScale;
    const float startScale = isLocked ? UnlockedScale : LockedScale;
    engine::Transform* lockTransform = lock->GetTransform();
    if (isAnimated) {
        engine::Tweens::Kill(lock->GetGameObject());
        // Locking shows the object before its fade begins; unlocking keeps it on until the fade
        // has ended.
        if (isLocked) lock->GetGameObject()->SetActive(true);
        lockTransform->SetLocalScale(engine::Vector3(startScale, startScale, startScale));
        lock->SetAlpha(startAlpha);
        engine::Tweens::Scale(lockTransform, scale, duration).SetEase(engine::Ease::Linear);
        engine::Ref<TabBarTab> self(this);
        engine::Ref<engine::Image> lockRef(lock);
        // The tab may be locked again or destroyed before the fade ends, hence the refs and the
        // fresh look at IsLocked.
        engine::Tweens::Fade(lock, alpha, duration).SetEase(engine::Ease::Linear).OnComplete([self, lockRef] {
            if (self && lockRef && !self->IsLocked()) lockRef->GetGameObject()->SetActive(false);
        });
    } else {
        engine::Color white = engine::Color::White();
        white.a = alpha;
        lock->SetColor(white);
        lockTransform->SetLocalScale(engine::Vector3(scale, scale, scale));
        lock->GetGameObject()->SetActive(isLocked);
    }
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
