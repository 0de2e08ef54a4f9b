#pragma once
// The card of a level's main reward in the rewards preview: its picture bobs up and down. Made through a
// child container that holds the reward.
#include <memory>

#include "contracts/progression/levelrewards/LevelReward.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Container;
class Transform;
}  // namespace engine

namespace UI::Root::ScreensNavigator::Screens::Tasks {

class LevelRewardPreviewItem : public engine::Component {
public:
    static constexpr float BOB_HEIGHT = 7;
    static constexpr float BOB_DURATION = 2;

    static LevelRewardPreviewItem* Create(const engine::Prefab& prefab, engine::Transform* parent,
                                          engine::Container& container,
                                          std::shared_ptr<Game::Progression::LevelRewards::LevelReward> reward);

    void SetPreviewImage(engine::Image* image, engine::Text* caption = nullptr) {
        previewImage = image;
        _caption = caption;
    }
    const std::shared_ptr<Game::Progression::LevelRewards::LevelReward>& Reward() const { return levelReward; }

    void Inject(engine::Injector& in) override;
    void Start() override;

    engine::Ref<engine::Image> previewImage;

protected:
    // The picture and caption of the reward.
    virtual void ShowReward();

    std::shared_ptr<Game::Progression::LevelRewards::LevelReward> levelReward;
    engine::Ref<engine::Text> _caption;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
