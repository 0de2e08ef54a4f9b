/*
 * Turns a level's free rewards into one sprite. LoadLevelSprite narrows the rewards to a single
 * kind, and then returns the injected coin sprite, picks a food or soap picture through PictureOf,
 * or asks the customization service for an item's preview. Loaded pictures go through Load, which
 * takes them from the containers that Initialize creates and Release drops. Inject has to come
 * before Initialize, because the containers are built on the injected assets service. The loading
 * coroutines work on the shared State and not on the picker, so they can finish after the picker
 * is gone.
 */
#include "progression/levelmap/RewardSpritePicker.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "engine/async/CompletionSource.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/washing/SoapConfigSet.h"
#include "progression/levelmap/IRewardsConfigProvider.h"

namespace Game::LevelMap {

using Configs::RemoteConfig::Data::Shops::ShopPrice;
using Game::Progression::LevelRewards::LevelReward;
using Game::Progression::LevelRewards::LevelRewards;

namespace {

// The index in the priority list serves as the sort key, so Customization gives 0 and Coins 2. An
// unlisted kind gives -1 and therefore sorts ahead of them all.
int PositionOf(RewardSpritePicker::RewardType type) {
    const auto& order = RewardSpritePicker::RewardsSortOrder;
    const auto it = std::find(std::begin(order), std::end(order), type);
    return it == std::end(order) ? -1 : static_cast<int>(it - std::begin(order));
}

// The picture of the kind of the chosen rewards to show: of the shop items that sell one of them (the first
// item for each reward), the first sold for coins, else the first sold for an advert. A kind the shop does
// not sell at all still has its picture: the first reward's own kind.
template <class Reward, class ShopItem, class Config, class KindOf, class PictureOfConfig>
std::shared_ptr<RewardSpritePicker::SpriteReference> PictureOf(const std::vector<std::shared_ptr<LevelReward>>& chosen,
                                                               const std::vector<ShopItem>& shop,
                                                               const std::vector<std::shared_ptr<const Config>>& configs,
                                                               KindOf kindOf, PictureOfConfig pictureOf, const char* what) {
    // Points into the shop list, which is passed by reference and stays unchanged for the whole
    // call, so the pointers remain valid.
    std::vector<const ShopItem*> sold;
    for (const auto& reward : chosen) {
        // The cast is unchecked: the caller must pass rewards that are all of type Reward, which
        // GetSortedLevelRewards ensures by keeping one kind.
        const auto kind = kindOf(static_cast<const Reward&>(*reward));
        const auto it = std::find_if(shop.begin(), shop.end(), [kind](const ShopItem& item) { return item.type == kind; });
        if (it != shop.end()) sold.push_back(&*it);
    }
    // Orders by the numeric value of the price type. Stability keeps the reward order among
    // equals: with items A, B, C of price types 1, 0, 0 the result is B, C, A, and B's kind is
    // shown.
    std::stable_sort(sold.begin(), sold.end(), [](const ShopItem* a, const ShopItem* b) {
        return static_cast<int>(a->price.type) < static_cast<int>(b->price.type);
    });
    // The fallback reads chosen.front(), so chosen must not be empty; LoadLevelSprite throws
    // before it gets here with an empty list.
    const auto kind = sold.empty() ? kindOf(static_cast<const Reward&>(*chosen.front())) : sold.front()->type;
    const auto it =
        std::find_if(configs.begin(), configs.end(), [kind](const auto& config) { return config && config->Type() == kind; });
    // A reward kind with no configuration is an error and not an empty picture; the message
    // carries the kind's number.
    if (it == configs.end())
        throw std::runtime_error(std::string("no ") + what + " configuration for kind " + std::to_string(static_cast<int>(kind)));
    return pictureOf(**it);
}

}  // namespace

// The config sets and services may be left null here. They are tested where they are used: foods
// and soaps make the load throw, a null shop list counts as empty, and a null customization
// service yields no picture.
void RewardSpritePicker::Inject(engine::Injector& in, const char* coinsSpriteId) {
    in.TryResolveId(_state->coinsSprite, coinsSpriteId);
    in.TryResolve(_state->foods);
    in.TryResolve(_state->soaps);
    in.TryResolve(_state->customization);
    in.TryResolve(_state->shops);
    in.TryResolve(_state->assets);
}

// Without an assets service the containers stay null, and Load then reports each request as
// cancelled. Coins still work, since their sprite needs no load.
void RewardSpritePicker::Initialize() {
    if (_state->assets) _state->sprites = std::make_shared<SpritesContainer>(_state->assets);
}

// Clearing state->sprites is also the signal to loads in flight: Load tests it after its wait. The
// reset must therefore stay, even though the containers have been released already.
void RewardSpritePicker::Release() {
    if (_state->sprites) _state->sprites->ReleaseContainers();
    // A load still on its way lets go of its picture as it arrives.
    _state->sprites.reset();
}

std::vector<std::shared_ptr<LevelReward>> RewardSpritePicker::GetSortedLevelRewards(const LevelRewards& levelRewards) {
    std::vector<std::shared_ptr<LevelReward>> sorted;
    for (const auto& reward : levelRewards.freeRewards)
        if (reward) sorted.push_back(reward);
    if (sorted.empty()) return sorted;
    // This sort only finds the winning kind. For Coins, Food a, Coins, Food b the positions are 2,
    // 1, 2, 1, so Food wins, and the second pass over the free list returns a and b in their
    // listed order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return PositionOf(a->type()) < PositionOf(b->type()); });
    const RewardSpritePicker::RewardType first = sorted.front()->type();
    std::vector<std::shared_ptr<LevelReward>> chosen;
    for (const auto& reward : levelRewards.freeRewards)
        if (reward && reward->type() == first) chosen.push_back(reward);
    return chosen;
}

engine::Task<std::shared_ptr<engine::Sprite>> RewardSpritePicker::LoadLevelSprite(LevelRewards levelRewards,
                                                                                  engine::CancellationToken token) {
    // Copied into the coroutine's frame so that nothing after a suspension reads _state through
    // this; the picker may be destroyed while the picture loads.
    const std::shared_ptr<State> state = _state;
    const std::vector<std::shared_ptr<LevelReward>> chosen = GetSortedLevelRewards(levelRewards);
    if (chosen.empty()) throw std::runtime_error("the level has no free rewards to show");
    // All chosen rewards share one kind, so the first one decides the branch for the whole list.
    switch (chosen.front()->type()) {
        case RewardSpritePicker::RewardType::Coins: co_return state->coinsSprite;
        case RewardSpritePicker::RewardType::Food: {
            if (!state->foods) throw std::runtime_error("no food configurations");
            // A static list lets both sides of the conditional below be references to the same
            // vector type, so the shop's list is passed on without a copy.
            static const std::vector<Configs::RemoteConfig::Data::Shops::SubstanceShopItem> kNoShop;
            co_return co_await Load(
                state,
                PictureOf<Game::Progression::LevelRewards::FoodLevelReward>(
                    chosen, state->shops ? state->shops->FoodShopItems() : kNoShop, state->foods->FoodConfigs(),
                    [](const auto& reward) { return reward.foodType; },
                    [](const auto& config) { return config.FoodSprite(); }, "food"),
                token);
        }
        case RewardSpritePicker::RewardType::Soap: {
            if (!state->soaps) throw std::runtime_error("no soap configurations");
            static const std::vector<Configs::RemoteConfig::Data::Shops::SoapShopItem> kNoShop;
            co_return co_await Load(
                state,
                PictureOf<Game::Progression::LevelRewards::SoapLevelReward>(
                    chosen, state->shops ? state->shops->SoapShopItems() : kNoShop, state->soaps->SoapConfigs(),
                    [](const auto& reward) { return reward.soapType; },
                    [](const auto& config) { return config.SoapSprite(); }, "soap"),
                token);
        }
        // Only the first customization reward counts here; the shop lists have no say in it.
        case RewardSpritePicker::RewardType::Customization:
            co_return co_await LoadCustomization(
                state, static_cast<const Game::Progression::LevelRewards::CustomizationLevelReward&>(*chosen.front()).itemId,
                token);
        // Substance and unlisted kinds have no picture. Since an unlisted kind sorts first, a
        // level that holds one gives null even when it also has coins.
        default: co_return nullptr;
    }
}

engine::Task<std::shared_ptr<engine::Sprite>> RewardSpritePicker::Load(std::shared_ptr<State> state,
                                                                       std::shared_ptr<SpriteReference> reference,
                                                                       engine::CancellationToken token) {
    if (!reference) throw std::runtime_error("the picture has no reference");
    // This local reference keeps the containers alive across the wait, even if Release resets the
    // shared one meanwhile.
    std::shared_ptr<SpritesContainer> sprites = state->sprites;
    if (!sprites) throw engine::OperationCanceledException();
    auto container = co_await sprites->GetContainer(std::move(reference));
    // Let go of at once when the map went while it loaded.
    if (!state->sprites) {
        sprites->ReleaseContainers();
        throw engine::OperationCanceledException();
    }
    // The token is looked at only after the picture has arrived, so cancelling does not shorten
    // the load; the picture stays in the containers for a later request.
    token.ThrowIfCancellationRequested();
    co_return container ? container->Asset() : nullptr;
}

engine::Task<std::shared_ptr<engine::Sprite>> RewardSpritePicker::LoadCustomization(std::shared_ptr<State> state,
                                                                                    std::string itemId,
                                                                                    engine::CancellationToken token) {
    // Everything thrown below ends as a null sprite, cancellation included, unlike the food and
    // soap branches, whose exceptions reach the caller.
    try {
        if (!state->customization) co_return nullptr;
        const auto item = state->customization->FindActualItem(itemId);
        if (!item) co_return nullptr;
        // The caller's token ends the wait, not the load: the picture still lands in the map's containers.
        engine::CompletionSource<std::shared_ptr<engine::Sprite>> result;
        // Cancellation and the load both try to settle the same result. When the token fires
        // first, the wait below ends with an exception that the outer catch turns into null.
        auto registration = token.Register([result]() mutable {
            result.TrySetException(std::make_exception_ptr(engine::OperationCanceledException()));
        });
        // The lambda captures nothing and takes all it needs as parameters. The lambda object dies
        // at the end of this statement, while parameters are kept in the coroutine's frame until
        // the load is done.
        [](std::shared_ptr<State> s, std::shared_ptr<SpriteReference> reference,
           engine::CompletionSource<std::shared_ptr<engine::Sprite>> out) -> engine::Task<> {
            try {
                out.TrySetResult(co_await Load(std::move(s), std::move(reference), {}));
            } catch (...) {
                // The task is forgotten, so nobody awaits it; a failure has to be passed on
                // through the result or the waiter would never resume.
                out.TrySetException(std::current_exception());
            }
        }(state, item->PreviewSpriteReference(), result)
                                                    .Forget();
        const engine::SharedTask<std::shared_ptr<engine::Sprite>> wait = result.GetTask();
        std::shared_ptr<engine::Sprite> sprite = co_await wait;
        registration.Dispose();
        co_return sprite;
    } catch (...) {
        // A missing item, a cancelled wait or a failed load: no picture, and nothing to report.
        co_return nullptr;
    }
}

}  // namespace Game::LevelMap
