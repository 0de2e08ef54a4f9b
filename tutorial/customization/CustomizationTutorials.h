#pragma once
// Dressing the pet, taught with the item the tutorial names (the first of the remote
// "customizationTutorialItemIds"): on the customization screen a hand pulses on the category button of that
// item's kind; on the items screen it follows the item's select button until it is pressed, which (as does
// opening the items screen with the item already worn) finishes the customization step.
#include <memory>
#include <string>
#include <vector>

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
class Container;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
}
namespace UI::Root::ScreensNavigator::Screens::Customization {
class CustomizationScreen;
class CustomizationItemsScreen;
class CustomizationToolButton;
}  // namespace UI::Root::ScreensNavigator::Screens::Customization

namespace Game::Tutorial::Customization {

inline constexpr const char* kAnalyticsCategory = "customization_tutorial";
inline constexpr const char* kItemIdsKey = "customizationTutorialItemIds";

// The remote list of tutorial item ids; empty (an unreadable value logged) when it names none.
std::vector<std::string> ReadTutorialItemIds(const ::Services::RemoteConfig::IRemoteConfigService& config);

class CustomizationScreenTutorialManager final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr float kDelay = 0.6f;
    // From the category button, in world units.
    static constexpr float kHandOffsetX = 0.4f;
    static constexpr float kHandOffsetY = -0.4f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    // The category button the hand points at, or none.
    UI::Root::ScreensNavigator::Screens::Customization::CustomizationToolButton* CategoryButton() const {
        return _categoryButton.Get();
    }

private:
    void HandleBecameActive();
    void Retarget();
    void ShowTutorial(bool isRepeat);
    void HideTutorial();
    void HandleCategoryButtonPress();
    void HandleCloseButtonPress();
    void ReleaseCategoryButton();

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreen> _screen;
    engine::Ref<engine::Button> _closeButton;
    engine::SequenceHandle _currentTweenSequence;
    engine::Ref<UI::Root::ScreensNavigator::Screens::Customization::CustomizationToolButton> _categoryButton;
    engine::Ref<engine::Button> _categoryPressButton;
    engine::Callbacks<>::Id _categoryPress = 0;
    engine::Callbacks<>::Id _closePress = 0;
    std::vector<std::string> _customizationTutorialSteps;
    bool _isSubscribed = false;
    engine::CancellationSource _lifetime;
    // The pending re-target: a newer activation replaces it, so one activation shows one hand.
    engine::CancellationSource _retarget;
};

class CustomizationItemsScreenTutorialManager final : public engine::IInitializable,
                                                      public engine::ITickable,
                                                      public engine::ILateDisposable {
public:
    static constexpr const char* TUTORIAL_ITEM = "TutorialItem";
    static constexpr float kDelay = 0.6f;
    // The row lies along the bottom edge, so the hand hangs over the select button pointing down; its
    // middle this far above the button's, in world units, puts the fingertip on the button's top edge.
    static constexpr float kHandOffsetY = 0.45f;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void LateDispose() override;

    engine::Button* SelectButton() const { return _selectButton.Get(); }

private:
    void ShowTutorial(bool isRepeat);
    void HideTutorial();
    void HandleSelectButtonPress();
    // The select button while it is there to press.
    engine::Button* LiveSelectButton() const;
    void PlaceHand();

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    engine::Ref<engine::Image> _pointerImage;
    engine::Ref<UI::Root::ScreensNavigator::Screens::Customization::CustomizationItemsScreen> _screen;
    Game::Services::Customization::ICustomizationService::Item _itemConfig;
    engine::SequenceHandle _currentTweenSequence;
    engine::Ref<engine::Button> _selectButton;
    engine::Callbacks<>::Id _selectPress = 0;
    bool _isShown = false;
    engine::CancellationSource _lifetime;
};

// Into a screen's tutorial container, while the customization step is open (and, for the items screen, the
// tutorial item is owned).
void InstallCustomizationScreenTutorial(engine::Container& container,
                                        UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreen& screen);
void InstallCustomizationItemsScreenTutorial(
    engine::Container& container, UI::Root::ScreensNavigator::Screens::Customization::CustomizationItemsScreen& screen);

}  // namespace Game::Tutorial::Customization
