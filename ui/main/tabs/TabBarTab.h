/*
 * Holds a tab's identity, its two sizes and the two flags, chosen and locked, that together drive
 * its button. Configure comes first, then the owner calls SetActive and SetLocked and listens on
 * OnPress. The contents are held through Refs, and those that read as null are skipped.
 */
#pragma once
// One button of the tab bar: it widens while chosen, can be locked behind a padlock, and reports clicks.
// Its button takes presses only while the tab is neither the chosen one nor locked.
#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

class TabBarTabContent;

class TabBarTab final : public engine::Component {
public:
    static constexpr float LockedScale = 1;
    static constexpr float UnlockedScale = 1.2f;

    void Configure(std::string id, std::vector<TabBarTabContent*> contents, engine::Image* lockedImage,
                   engine::Vector2 inactiveSize, engine::Vector2 activeSize);

    const std::string& Id() const { return _id; }
    // Null until Awake, SetActive or SetLocked has looked the button up, or when the object has
    // none.
    engine::Button* Button() const { return _button.Get(); }
    engine::Image* LockedImage() const { return _lockedImage.Get(); }
    bool IsLocked() const { return _isLocked; }
    bool IsActive() const { return _isActive; }
    Utils::Events::Event<TabBarTab*>& OnPress() { return _onPress; }

    void SetActive(bool isActive, bool isAnimated, float duration);
    void SetLocked(bool isLocked, bool isAnimated, float duration);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TakeParts();
    void HandlePress();
    void UpdateInteractable();

    engine::Vector2 _inactiveSize{60, 60};
    engine::Vector2 _activeSize{98, 60};
    std::string _id;
    std::vector<engine::Ref<TabBarTabContent>> _contents;
    engine::Ref<engine::Image> _lockedImage;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Button> _button;
    // Zero stands for no click listener; OnDestroy skips the removal then.
    engine::Callbacks<>::Id _clickListener = 0;
    // A fresh tab counts as unlocked and inactive, so its objects must start out looking that way:
    // SetActive(false) or SetLocked(false) on it does nothing.
    bool _isLocked = false;
    bool _isActive = false;
    Utils::Events::InvokableEvent<TabBarTab*> _onPress;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
