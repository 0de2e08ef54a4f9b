#pragma once
// The next level's main reward on the tasks screen, with how many more come with it; a tap opens that
// level's screen.
#include <memory>
#include <utility>
#include <vector>

#include "contracts/progression/levelrewards/LevelRewards.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/tasksscreen/LevelRewardPreviewItem.h"

namespace engine {
class Container;
}
namespace Navigation {
class StackNavigator;
}
namespace Game::Services::Experience {
class IExperienceService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}

namespace UI::Root::ScreensNavigator::Screens::Tasks {

class LevelRewardsPreview final : public engine::Component {
public:
    using RewardType = Game::Progression::LevelRewards::RewardType;
    using Templates = std::vector<std::pair<RewardType, engine::Prefab>>;
    static constexpr float MOVE = 20;
    static constexpr float ANIMATION = 0.5f;

    void SetParts(engine::RectTransform* previewContainer, Templates templates, engine::Text* additionalItems);

    // -1 is the current level.
    engine::Task<> DisplayLevelRewards(int levelNum, bool animated);
    LevelRewardPreviewItem* CurrentPreview() const { return _currentRewardPreview.Get(); }
    int CurrentLevel() const { return _currentLevel; }
    bool HasRewards() const { return _hasRewards; }
    // The reward a level's preview shows: its first customization reward, free before premium, else its first
    // free reward. None for a level that has none of those.
    static std::shared_ptr<Game::Progression::LevelRewards::LevelReward> PickReward(
        const Game::Progression::LevelRewards::LevelRewards& rewards);

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    void HandlePress();

private:
    engine::Ref<engine::RectTransform> _previewContainer;
    Templates _templates;
    engine::Ref<engine::Text> _numberOfAdditionalItemsToken;
    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _rewardsService;
    std::shared_ptr<Navigation::StackNavigator> _navigator;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<LevelRewardPreviewItem> _currentRewardPreview;
    Game::Progression::LevelRewards::LevelRewards _rewardsData;
    int _currentLevel = 0;
    bool _hasRewards = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
