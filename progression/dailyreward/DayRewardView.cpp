/*
 * Builds one day card and turns the day's configured rewards into what is shown and given. Create
 * makes the parts, Inject finds the services, and Initialize fills the reward list, swaps an owned
 * item for coins and draws the first entry. Display and giving share _rewards, so the swap has to
 * come before the drawing. The picture arrives later from a routine, while texts, colours and the
 * swing are set at once.
 */
#include "progression/dailyreward/DayRewardView.h"

#include <string>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/presents/RewardPictures.h"
#include "engine/ui/UiFactory.h"
#include "ui/kit/style/KitBuilders.h"
#include "ui/kit/style/Metrics.h"
#include "ui/kit/style/Palette.h"

namespace Game::Services::DailyReward {
namespace {

using namespace Game::Progression::LevelRewards;
using Configs::RemoteConfig::Data::LevelsRewards::RewardType;
using UI::Kit::Style::KitBuilders;
using UI::Kit::Style::Metrics;
using UI::Kit::Style::Palette;

}  // namespace

DayRewardView::~DayRewardView() = default;

DayRewardView* DayRewardView::Create(engine::Transform* parent, int day, engine::Vector2 position) {
    engine::Image* face = KitBuilders::Card("Day" + std::to_string(day), parent, kSize, Palette::Well);
    KitBuilders::Place(face->GetRectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, position, kSize);
    auto* view = face->GetGameObject()->AddComponent<DayRewardView>();
    view->_viewImage = face;
    view->_viewColorNormal = Palette::Well;
    view->_viewColorActive = Palette::BadgeWarm;
    engine::Text* label = KitBuilders::Label("DayText", face->GetTransform(), "Day " + std::to_string(day),
                                             Metrics::CaptionSize, Palette::Muted);
    KitBuilders::Place(label->GetRectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {0, 50});
    view->_dayText = label;
    view->_dayColorNormal = Palette::Muted;
    view->_dayColorActive = Palette::AccentDeep;
    // Starts in the hidden colour because it has no sprite yet; SetupView changes the colour
    // together with the sprite.
    engine::Image* item = engine::UiFactory::CreateImage("Item", face->GetTransform(), Palette::EmojiHidden);
    KitBuilders::Place(item->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {130, 130});
    item->SetPreserveAspect(true);
    item->SetRaycastTarget(false);
    view->_itemImage = item;
    // Lies on the same spot as the item picture, so SetupView keeps at most one of the two active.
    engine::Image* coin = KitBuilders::EmojiImage("Coin", face->GetTransform(), U'\U0001FA99', 110);
    KitBuilders::Place(coin->GetRectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {110, 110});
    view->_coinImage = coin;
    engine::Text* text = KitBuilders::Label("ItemText", face->GetTransform(), "", Metrics::CaptionSize, Palette::Ink);
    KitBuilders::Place(text->GetRectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {-16, 56});
    view->_itemText = text;
    view->_itemColorNormal = Palette::Ink;
    view->_itemColorActive = Palette::AccentDeep;
    return view;
}

// Both services are optional: without customization no item is swapped, and without the remote
// config an owned ad item comes to 0 coins. The container is held weakly, so the view doesn't keep
// it alive.
void DayRewardView::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    in.TryResolve(_customizationService);
    in.TryResolve(_remoteConfig);
}

void DayRewardView::Initialize(bool isActive, const Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig& config) {
    _isActive = isActive;
    // Cleared so that a second call doesn't add to the rewards of the first.
    _rewards = {};
    for (const auto& reward : config.rewards) {
        if (reward.type != RewardType::Coins && reward.type != RewardType::Food && reward.type != RewardType::Soap &&
            reward.type != RewardType::Customization) {
            engine::Log::Error("Unknown reward type!");
            break;
        }
        // A null result is left out, so the entries can be dereferenced without a check.
        if (auto made = ToLevelReward(reward)) _rewards.freeRewards.push_back(std::move(made));
    }
    if (engine::Image* view = _viewImage.Get()) view->SetColor(isActive ? _viewColorActive : _viewColorNormal);
    if (engine::Text* item = _itemText.Get()) item->SetColor(isActive ? _itemColorActive : _itemColorNormal);
    if (engine::Text* day = _dayText.Get()) day->SetColor(isActive ? _dayColorActive : _dayColorNormal);
    SwapOwnedItem();
    SetupView(_rewards.freeRewards.empty() ? nullptr : _rewards.freeRewards.front());
}

// Looks at the first reward only. The item stays as it is when it isn't found, isn't owned or has
// no access entry.
void DayRewardView::SwapOwnedItem() {
    using Game::Services::Customization::CustomizationAccessType;
    if (_rewards.freeRewards.empty() || !_customizationService) return;
    const auto* item = dynamic_cast<const CustomizationLevelReward*>(_rewards.freeRewards.front().get());
    if (!item) return;
    const auto config = _customizationService->FindActualItem(item->itemId);
    if (!config || !_customizationService->IsItemOwned(*config)) return;
    const auto access = _customizationService->TryGetItemAccessById(item->itemId);
    if (!access) return;
    auto coins = std::make_shared<CoinsLevelReward>();
    if (access->accessType == CustomizationAccessType::Ads)
        coins->amount = _remoteConfig ? static_cast<std::int32_t>(_remoteConfig->GetValue(RC_OWNED_ITEM_COST).LongValue()) : 0;
    else if (access->accessType == CustomizationAccessType::Coins)
        coins->amount = access->amount;
    // Has to be the last step: item points at the object this slot holds and may dangle once the
    // slot is replaced.
    _rewards.freeRewards.front() = std::move(coins);
}

// A null reward, from a day with no entries, hides both pictures and clears the text.
void DayRewardView::SetupView(const std::shared_ptr<LevelReward>& reward) {
    engine::Image* picture = _itemImage.Get();
    engine::Image* coin = _coinImage.Get();
    engine::Text* text = _itemText.Get();
    const auto* coins = dynamic_cast<const CoinsLevelReward*>(reward.get());
    if (coin) coin->GetGameObject()->SetActive(coins != nullptr);
    if (picture) picture->GetGameObject()->SetActive(reward && !coins);
    // Made once, at the first reward, and only while the container is alive; without it a reward
    // other than coins gets neither name nor picture.
    if (reward && !_pictures)
        if (auto container = _container.lock()) _pictures = std::make_unique<Game::Progression::Presents::RewardPictures>(*container);
    if (text) {
        if (coins) {
            text->SetText(std::to_string(coins->amount));
        } else if (reward && _pictures) {
            std::string name = _pictures->NameOf(*reward);
            // The number is the size of the whole list and is left out for a single entry: with
            // three entries the name gets "3 " in front.
            if (dynamic_cast<const SoapLevelReward*>(reward.get()) && _rewards.freeRewards.size() >= 2)
                name = std::to_string(_rewards.freeRewards.size()) + " " + name;
            text->SetText(name);
        } else {
            text->SetText("");
        }
    }
    if (reward && !coins && picture && _pictures) {
        // The image may be gone when the sprite arrives, so it is held through a Ref and looked up
        // again after the wait. The lambda's copy of reward keeps that object alive meanwhile.
        engine::Ref<engine::Image> target(picture);
        engine::Routines::Start(this, [this, reward, target]() -> engine::Task<> {
            auto sprite = co_await _pictures->SpriteOf(reward);
            if (engine::Image* image = target.Get(); image && sprite) {
                image->SetSprite(sprite);
                image->SetColor(Palette::EmojiShown);
            }
        }).Forget();
    }
    if (_isActive) {
        engine::Transform* t = GetGameObject()->GetTransform();
        t->SetLocalScale({ACTIVE_SCALE, ACTIVE_SCALE, 1});
        t->SetLocalEulerAngles({0, 0, -SWING_ANGLE});
        // The swing loops without end, so an earlier one has to be stopped before its handle is
        // overwritten. From -5 to 5 degrees takes 0.3 s and the way back the same, 0.6 s for a
        // full swing.
        _swing.Kill();
        _swing = engine::Tweens::LocalRotate(t, engine::Vector3{0, 0, SWING_ANGLE}, SWING_SECONDS)
                     .SetEase(engine::Ease::InOutQuad)
                     .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// The endless tween has to be stopped here, or it would go on with the transform of a destroyed
// object.
void DayRewardView::OnDestroy() {
    _swing.Kill();
    _pictures.reset();
}

}  // namespace Game::Services::DailyReward
