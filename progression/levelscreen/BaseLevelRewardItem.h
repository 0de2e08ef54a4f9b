#pragma once
// One reward card of the level screen: a picture, a name or amount and a counter when several equal
// rewards are grouped. A premium card shows a chain until the level is reached. A card is made through a
// child container that holds its reward, its count and whether the level is reached.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

namespace UI::Root::ScreensNavigator::Screens::Level {

class BaseLevelRewardItem : public engine::Component {
public:
    using Reward = Game::Progression::LevelRewards::LevelReward;
    using ClickListener = std::function<void(const std::shared_ptr<Reward>&)>;
    static constexpr std::string_view REWARD_COUNT = "levelScreen/REWARD_COUNT";
    static constexpr std::string_view REWARD_REACHED = "levelScreen/REWARD_REACHED";

    struct Parts {
        engine::Image* rewardImage = nullptr;
        engine::Text* rewardName = nullptr;
        bool isPremiumReward = false;
        engine::GameObject* rewardsCounter = nullptr;  // its child text shows the count
        engine::GameObject* availableImage = nullptr;
        engine::GameObject* chainImage = nullptr;
        engine::GameObject* lockedSprite = nullptr;
        engine::GameObject* availableSprite = nullptr;
    };

    // Binds reward, reached and count in a child container of `container` and builds the template under
    // `parent` through it. None when the template makes no card.
    template <class TItem>
    static TItem* Create(const engine::Prefab& prefab, engine::Transform* parent, engine::Container& container,
                         std::shared_ptr<Reward> reward, bool reached, int count) {
        return dynamic_cast<TItem*>(CreateErased(prefab, parent, container, std::move(reward), reached, count));
    }

    void SetParts(const Parts& parts);
    const std::shared_ptr<Reward>& LevelReward() const { return _levelReward; }
    int RewardCount() const { return _rewardCount; }
    bool IsReached() const { return _rewardReached; }
    bool IsPremium() const { return _isPremiumReward; }

    void AddOnClickListener(ClickListener listener) { _onPremiumClick.push_back(std::move(listener)); }
    void RemoveAllClickListeners() { _onPremiumClick.clear(); }

    void Inject(engine::Injector& in) override;
    void Awake() override;

protected:
    // What the card shows of its reward.
    virtual void FillContent() {}
    void InvokeClick();
    void SetPicture(char32_t emoji);
    void SetName(const std::string& text);

    engine::Ref<engine::Image> _rewardImage;
    engine::Ref<engine::Text> _rewardName;
    bool _isPremiumReward = false;
    engine::Ref<engine::GameObject> _rewardsCounter;
    engine::Ref<engine::GameObject> _availableImage;
    engine::Ref<engine::GameObject> _chainImage;
    engine::Ref<engine::GameObject> _lockedSprite;
    engine::Ref<engine::GameObject> _availableSprite;
    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<Reward> _levelReward;
    int _rewardCount = 1;
    bool _rewardReached = false;
    std::vector<ClickListener> _onPremiumClick;

private:
    static BaseLevelRewardItem* CreateErased(const engine::Prefab& prefab, engine::Transform* parent,
                                             engine::Container& container, std::shared_ptr<Reward> reward,
                                             bool reached, int count);
};

}  // namespace UI::Root::ScreensNavigator::Screens::Level
