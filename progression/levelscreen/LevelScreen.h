/*
 * Declares the level screen and the way an opener hands it data. GetContextDecorator returns a
 * function that binds the rewards, the level number and the level-up flag under three ids, and
 * Inject reads them back by the same ids. SetParts supplies the widgets and the card templates,
 * which has to happen before Awake and Start use them.
 */
#pragma once
// The rewards of one level: the free ones in one row, the premium ones in another, each as a card, marked
// reached once the player's level is at least the shown one. A customization card tries its item on. It
// closes back where it came from; opened from a level-up it goes on to the level map.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Camera;
}
namespace Navigation {
class StackNavigator;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::Experience {
class IExperienceService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}
namespace Game::Services::Customization {
class ICustomizationService;
}

namespace UI::Root::ScreensNavigator::Screens::Level {

class BaseLevelRewardItem;

// Besides being a screen it provides a header setup, so the header can ask it for its layout.
class LevelScreen : public Kit::Screens::FadingStackScreen, public Components::Header::IHeaderSetupProvider {
public:
    using Reward = Game::Progression::LevelRewards::LevelReward;
    using RewardType = Game::Progression::LevelRewards::RewardType;

    static constexpr Navigation::ScreenTypeName<LevelScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Level.LevelScreen"};
    // These ids are the contract between GetContextDecorator and Inject. A value bound under
    // another id is not found, and the field silently keeps its default.
    static constexpr std::string_view REWARDS = "LevelScreen/REWARDS";
    static constexpr std::string_view LEVEL_NUM = "LevelScreen/LEVEL_NUM";
    static constexpr std::string_view IS_LEVEL_UP = "LevelScreen/IS_LEVEL_UP";
    static const std::vector<RewardType>& REWARDS_SORT_ORDER();

    static Navigation::ContextDecorator GetContextDecorator(Game::Progression::LevelRewards::LevelRewards levelRewards,
                                                            int levelNumber, bool isLevelUp) {
        // Captures by value, because the function may run after the caller's own data is gone. It
        // binds copies and leaves its captures unchanged, so it can be applied more than once.
        return [levelRewards = std::move(levelRewards), levelNumber, isLevelUp](engine::Container& container) {
            container.BindValue<Game::Progression::LevelRewards::LevelRewards>(levelRewards)
                .WithId(std::string(REWARDS));
            container.BindValue<int>(levelNumber).WithId(std::string(LEVEL_NUM));
            container.BindValue<bool>(isLevelUp).WithId(std::string(IS_LEVEL_UP));
        };
    }

    // A row's card templates: customization, coins (also garden energy), food, soap.
    struct RowTemplates {
        // The regular and the premium row each have their own set, so the two can look different
        // for the same kind of reward.
        engine::Prefab customization, coins, food, soap;
    };
    // A widget may be left null: the code that uses it tests for that, and a row without a
    // container simply gets no cards.
    struct Parts {
        engine::Button* backButton = nullptr;
        engine::Button* goToMapButton = nullptr;
        engine::RectTransform* regularRewardsContainer = nullptr;
        engine::RectTransform* premiumRewardsContainer = nullptr;
        RowTemplates regular, premium;
        engine::Text* levelNumberText = nullptr;
        engine::GameObject* premiumHeading = nullptr;
    };
    void SetParts(Parts parts);

    // In order of creation, the regular row before the premium one. An entry can become empty once
    // its card is destroyed, so test it before use.
    const std::vector<engine::Ref<BaseLevelRewardItem>>& Items() const { return _itemsCashes; }
    engine::Button* GoToMapButton() const { return _goToMapButton.Get(); }
    engine::Button* BackButton() const { return _backButton.Get(); }
    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void HandleCustomizationItemSelection(const std::shared_ptr<Reward>& reward);
    void HandleLevelsMapShow();

private:
    // Called once for each row from Start; it adds cards without removing earlier ones, so a
    // second call would duplicate them.
    void FillRow(const std::vector<std::shared_ptr<Reward>>& rewards, engine::RectTransform* container,
                 bool isPremium);
    // The count is the number of equal rewards that the card stands for, and 1 for kinds that are
    // not grouped.
    void CreateCard(const std::shared_ptr<Reward>& reward, engine::RectTransform* container, bool isPremium,
                    int count);
    float CameraAspect() const;

    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _goToMapButton;
    engine::Ref<engine::RectTransform> _regularRewardsContainer;
    engine::Ref<engine::RectTransform> _premiumRewardsContainer;
    RowTemplates _regular, _premium;
    engine::Ref<engine::Text> _levelNumberText;
    engine::Ref<engine::GameObject> _premiumHeading;

    // Card creation and the navigation command dereference this without a check, so Inject must
    // have run before either.
    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _rewardsService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<engine::Camera> _uiCamera;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    Game::Progression::LevelRewards::LevelRewards _levelRewards;
    // Stays 0 when no level was bound, and a player at level 0 or above then counts as having
    // reached it.
    int _levelNumber = 0;
    bool _isLevelUp = false;

    // Holds references only; the cards themselves live under the row containers.
    std::vector<engine::Ref<BaseLevelRewardItem>> _itemsCashes;
    // Set by the first back or map press: the screen is on its way out.
    bool _isLeaving = false;
    // True from an accepted tap on a customization card until its command ends, whether it
    // succeeds or throws a standard exception.
    bool _isOpeningItem = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Level
