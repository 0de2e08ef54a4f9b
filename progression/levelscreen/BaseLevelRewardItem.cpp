/*
 * Builds a reward card from a prefab and fills the parts that the card kinds share. CreateErased
 * binds the reward, the reached flag and the count in a child container, Inject copies them into
 * fields, and Awake uses those fields to set the counter and the premium marks before it calls
 * FillContent. SetParts has to come before Awake, which reads both the parts and the premium flag.
 */
#include "progression/levelscreen/BaseLevelRewardItem.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/UiSprites.h"
#include "ui/kit/style/Metrics.h"

namespace UI::Root::ScreensNavigator::Screens::Level {

BaseLevelRewardItem* BaseLevelRewardItem::CreateErased(const engine::Prefab& prefab, engine::Transform* parent,
                                                       engine::Container& container, std::shared_ptr<Reward> reward,
                                                       bool reached, int count) {
    // A child container for each card keeps its reward, flag and count apart from those of its
    // neighbours, which bind the same ids.
    auto child = container.CreateSubContainer();
    child->Bind<Reward>().FromInstance(std::move(reward));
    child->BindValue<bool>(reached).WithId(std::string(REWARD_REACHED));
    child->BindValue<int>(count).WithId(std::string(REWARD_COUNT));
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* root = engine::InstantiatePrefab(*child, prefab, std::move(options));
    // Null when no root was built or the root has no card component; Create passes that null on
    // through its dynamic_cast.
    return root ? root->GetComponent<BaseLevelRewardItem>() : nullptr;
}

void BaseLevelRewardItem::SetParts(const Parts& parts) {
    _rewardImage = parts.rewardImage;
    _rewardName = parts.rewardName;
    _isPremiumReward = parts.isPremiumReward;
    _rewardsCounter = parts.rewardsCounter;
    _availableImage = parts.availableImage;
    _chainImage = parts.chainImage;
    _lockedSprite = parts.lockedSprite;
    _availableSprite = parts.availableSprite;
}

void BaseLevelRewardItem::Inject(engine::Injector& in) {
    _diContainer = in.GetContainer().shared_from_this();
    in.TryResolve(_levelReward);
    std::shared_ptr<int> count;
    // With no count bound the field stays at 1, so the card counts as a single reward.
    if (in.TryResolveId(count, REWARD_COUNT) && count) _rewardCount = *count;
    std::shared_ptr<bool> reached;
    if (in.TryResolveId(reached, REWARD_REACHED) && reached) _rewardReached = *reached;
}

void BaseLevelRewardItem::Awake() {
    if (engine::GameObject* counter = _rewardsCounter.Get()) {
        // A count of 3 shows the counter as x3, while a count of 1 hides it.
        counter->SetActive(_rewardCount > 1);
        if (counter->GetTransform()->GetChildCount() > 0)
            if (auto* text = counter->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>())
                text->SetText("x" + std::to_string(_rewardCount));
    }
    if (_isPremiumReward) {
        if (engine::GameObject* available = _availableSprite.Get()) available->SetActive(_rewardReached);
        if (engine::GameObject* locked = _lockedSprite.Get()) locked->SetActive(!_rewardReached);
        if (engine::GameObject* chain = _chainImage.Get()) chain->SetActive(!_rewardReached);
    }
    // Runs last so that an override can change the marks set above, as the customization card does
    // with the chain.
    if (_levelReward) FillContent();
}

void BaseLevelRewardItem::InvokeClick() {
    // A listener may close the screen: the list is copied first.
    const auto listeners = _onPremiumClick;
    for (const auto& listener : listeners)
        if (listener) listener(_levelReward);
}

void BaseLevelRewardItem::SetPicture(char32_t emoji) {
    if (engine::Image* image = _rewardImage.Get())
        image->SetSprite(engine::UiSprites::Emoji(emoji, Kit::Style::Metrics::EmojiSize));
}

void BaseLevelRewardItem::SetName(const std::string& text) {
    if (engine::Text* name = _rewardName.Get()) name->SetText(text);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Level
