/*
 * Draws one reward as an emoji with a caption and keeps the picture bobbing. Create builds a card
 * from a prefab and passes the reward through a child container, Inject picks it up from there,
 * and Start paints it through the virtual ShowReward. The customization card reuses that painting
 * and then adds the item's name.
 */
#include "progression/tasksscreen/LevelRewardPreviewItem.h"

#include <string>
#include <utility>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/GardenActionReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSprites.h"
#include "progression/levelscreen/LevelRewardPictures.h"
#include "progression/tasksscreen/CustomizationRewardPreviewItem.h"
#include "ui/kit/style/Metrics.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks {

namespace Rewards = Game::Progression::LevelRewards;
using Level::LevelRewardPictures;

LevelRewardPreviewItem* LevelRewardPreviewItem::Create(const engine::Prefab& prefab, engine::Transform* parent,
                                                       engine::Container& container,
                                                       std::shared_ptr<Rewards::LevelReward> reward) {
    // The reward is bound in a container of its own, so each card finds its own reward and the
    // parent's bindings stay as they were.
    auto child = container.CreateSubContainer();
    child->Bind<Rewards::LevelReward>().FromInstance(std::move(reward));
    engine::InstantiateOptions options;
    options.parent = parent;
    engine::GameObject* root = engine::InstantiatePrefab(*child, prefab, std::move(options));
    // Null when the prefab gave no object or its root carries no preview item; callers have to
    // expect that.
    return root ? root->GetComponent<LevelRewardPreviewItem>() : nullptr;
}

void LevelRewardPreviewItem::Inject(engine::Injector& in) {
    in.TryResolve(levelReward);
}

void LevelRewardPreviewItem::Start() {
    ShowReward();
    engine::Image* image = previewImage.Get();
    if (!image) return;
    engine::RectTransform* rect = image->GetRectTransform();
    // Starting at the low end makes the endless swing even around zero: from -7 to 7 in two
    // seconds, then back. The vertical position set in the prefab is overwritten.
    rect->SetAnchoredPositionY(-BOB_HEIGHT);
    engine::Tweens::AnchorPosY(rect, BOB_HEIGHT, BOB_DURATION)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void LevelRewardPreviewItem::ShowReward() {
    engine::Image* image = previewImage.Get();
    engine::Text* caption = _caption.Get();
    if (!levelReward) return;
    // Coins with an empty caption are also what a reward of an unlisted type gets.
    char32_t emoji = LevelRewardPictures::Coins;
    std::string text;
    if (auto coins = std::dynamic_pointer_cast<Rewards::CoinsLevelReward>(levelReward)) {
        text = std::to_string(coins->amount);
    } else if (auto food = std::dynamic_pointer_cast<Rewards::FoodLevelReward>(levelReward)) {
        emoji = LevelRewardPictures::Food(food->foodType);
        text = std::string(Configs::RemoteConfig::Data::Foods::ToString(food->foodType));
    } else if (auto soap = std::dynamic_pointer_cast<Rewards::SoapLevelReward>(levelReward)) {
        emoji = LevelRewardPictures::Soap;
        text = std::string(Configs::RemoteConfig::Data::Soaps::ToString(soap->soapType));
    } else if (auto garden = std::dynamic_pointer_cast<Rewards::GardenActionReward>(levelReward)) {
        emoji = LevelRewardPictures::Garden;
        text = "+" + std::to_string(garden->amount);
    } else if (levelReward->type() == Rewards::RewardType::Customization) {
        emoji = LevelRewardPictures::Customization;
    }
    if (image) image->SetSprite(engine::UiSprites::Emoji(emoji, Kit::Style::Metrics::EmojiSize));
    if (caption) caption->SetText(text);
}

void CustomizationRewardPreviewItem::Inject(engine::Injector& in) {
    // Has to be called, as the base resolves the reward; without it the card would have nothing to
    // show.
    LevelRewardPreviewItem::Inject(in);
    in.TryResolve(_customizationService);
}

void CustomizationRewardPreviewItem::ShowReward() {
    // Paints the hat and empties the caption first. When the service is absent or does not find
    // the item, the caption stays empty.
    LevelRewardPreviewItem::ShowReward();
    const auto reward = std::dynamic_pointer_cast<Rewards::CustomizationLevelReward>(levelReward);
    if (!reward || !_customizationService) return;
    const auto item = _customizationService->FindActualItem(reward->itemId);
    if (!item) return;
    if (engine::Text* caption = _caption.Get())
        caption->SetText(item->FullName().empty() ? item->EditorFullName() : item->FullName());
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks
