/*
 * Plans the reward cards as plain data first and then turns each plan entry into a card object.
 * Plan is static and needs no container, so the grouping rules can be checked on their own.
 * GetOrderedCollectables stores the rewards, and BuildCollectables runs Plan over them and passes
 * each entry to Make, which picks the template by type and has Create instantiate it. Inject must
 * have run before that, because Create needs the templates and the container.
 */
#include "customization/presenter/PresentsBuilder.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"
#include "customization/presenter/collectables/CollectableCards.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter {
namespace {

using namespace Game::Progression::LevelRewards;
using Planned = PresentsBuilder::Planned;
using RewardPtr = PresentsBuilder::RewardPtr;

// Relies on Coins and MiniGame being the lowest and highest values of RewardType; a type added
// outside that range would count as unknown here.
bool IsKnown(RewardType type) {
    return static_cast<int>(type) >= static_cast<int>(RewardType::Coins) &&
           static_cast<int>(type) <= static_cast<int>(RewardType::MiniGame);
}

// The kind a food, soap or jelly reward is of.
std::optional<int> KindOf(const LevelReward& reward) {
    if (const auto* food = dynamic_cast<const FoodLevelReward*>(&reward)) return static_cast<int>(food->foodType);
    if (const auto* soap = dynamic_cast<const SoapLevelReward*>(&reward)) return static_cast<int>(soap->soapType);
    if (const auto* jelly = dynamic_cast<const SubstanceLevelReward*>(&reward)) return static_cast<int>(jelly->foodType);
    return std::nullopt;
}

// Needs a group that is not empty and holds a single type. KindOf turns different enums into plain
// ints, so kinds of two types could not be told apart in one group.
void PlanStock(const std::vector<RewardPtr>& group, bool grouping, std::vector<Planned>& out) {
    const RewardType type = group.front()->type();
    if (grouping) {
        const int count = static_cast<int>(group.size());
        out.push_back({type, nullptr, count, count, true});
        return;
    }
    // A vector searched in order, not a map, keeps the kinds in the order they first appear.
    // Snowflake, Blue, Snowflake gives Snowflake with 2, then Blue with 1.
    std::vector<std::pair<std::optional<int>, Planned>> kinds;
    for (const RewardPtr& reward : group) {
        const std::optional<int> kind = KindOf(*reward);
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
        if (it == kinds.end()) {
            // The first reward of a kind stands for all of them on the card; the counts start at 0
            // because the lines below add this one too.
            kinds.push_back({kind, {type, reward, 0, 0, false}});
            it = std::prev(kinds.end());
        }
        ++it->second.amount;
        ++it->second.count;
    }
    for (auto& [kind, planned] : kinds) out.push_back(std::move(planned));
}

}  // namespace

void PresentsBuilder::Inject(engine::Injector& in) {
    in.TryResolve(_coins);
    in.TryResolve(_food);
    in.TryResolve(_soap);
    in.TryResolve(_substance);
    in.TryResolve(_customization);
    in.TryResolve(_experience);
    in.TryResolve(_gardenAction);
    in.TryResolve(_miniGame);
    // Held weakly so that the builder does not keep alive the container it is bound in, which
    // would form a cycle.
    _diContainer = in.GetContainer().weak_from_this();
}

// Two items, a food and two coin rewards give 2 + 2 = 4; coins alone give 1 however many there
// are.
int PresentsBuilder::GetNumberOfGroupedCollectables(const std::vector<RewardPtr>& list) {
    int customization = 0;
    std::set<RewardType> others;
    for (const RewardPtr& reward : list) {
        // A reward of no known type makes no card, so it cannot change how the others look.
        if (!reward || !IsKnown(reward->type())) continue;
        if (reward->type() == RewardType::Customization)
            ++customization;
        else
            others.insert(reward->type());
    }
    return customization + static_cast<int>(others.size());
}

std::vector<Planned> PresentsBuilder::Plan(const LevelRewards& rewards) {
    std::vector<RewardPtr> list;
    for (const auto* part : {&rewards.freeRewards, &rewards.premiumRewards})
        for (const RewardPtr& reward : *part)
            if (reward) list.push_back(reward);
    // More than three, so exactly three still shows one card per kind. The limit is applied to
    // both lists together, not to free and premium apart.
    const bool grouping = GetNumberOfGroupedCollectables(list) > 3;

    // Each group is created along with its first reward, so none is empty. Unknown types get a
    // group as well and are dropped in the switch below.
    std::vector<std::pair<RewardType, std::vector<RewardPtr>>> groups;
    for (const RewardPtr& reward : list) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == reward->type(); });
        if (it == groups.end()) {
            groups.push_back({reward->type(), {}});
            it = std::prev(groups.end());
        }
        it->second.push_back(reward);
    }
    const auto customization =
        std::find_if(groups.begin(), groups.end(), [](const auto& g) { return g.first == RewardType::Customization; });
    // A swap, not a move to the end: Coins, Customization, Experience, Soap becomes Coins, Soap,
    // Experience, Customization. If the items are already last, they swap with themselves and
    // nothing changes.
    if (customization != groups.end()) std::iter_swap(customization, std::prev(groups.end()));

    std::vector<Planned> out;
    for (const auto& [type, group] : groups) {
        switch (type) {
            case RewardType::Coins: {
                int sum = 0;
                // Added in long long and clamped after each step, so a huge total stops at the int
                // limit and does not overflow. The count on the card is the number of rewards,
                // whatever their amounts.
                for (const RewardPtr& reward : group)
                    if (const auto* coins = dynamic_cast<const CoinsLevelReward*>(reward.get()))
                        sum = static_cast<int>(std::clamp<long long>(static_cast<long long>(sum) + coins->amount,
                                                                     INT32_MIN, INT32_MAX));
                out.push_back({type, nullptr, sum, static_cast<int>(group.size()), false});
                break;
            }
            case RewardType::Food:
            case RewardType::Soap:
            case RewardType::Substance:
                PlanStock(group, grouping, out);
                break;
            case RewardType::Customization:
            case RewardType::Experience:
            case RewardType::GardenAction:
            case RewardType::MiniGame:
                // No merging here: two experience rewards give two cards, each with amount and
                // count 1.
                for (const RewardPtr& reward : group) out.push_back({type, reward, 1, 1, false});
                break;
            default:
                break;
        }
    }
    return out;
}

std::vector<engine::Ref<Collectables::CollectableObject>> PresentsBuilder::GetOrderedCollectables(
    LevelRewards rewards) {
    _rewards = std::move(rewards);
    return BuildCollectables();
}

std::vector<engine::Ref<Collectables::CollectableObject>> PresentsBuilder::BuildCollectables() {
    std::vector<RewardPtr> list = _rewards.freeRewards;
    list.insert(list.end(), _rewards.premiumRewards.begin(), _rewards.premiumRewards.end());
    std::erase(list, nullptr);
    _grouping = GetNumberOfGroupedCollectables(list) > 3;
    std::vector<engine::Ref<Collectables::CollectableObject>> made;
    // Keeps the order of the plan but skips entries for which Make returns null, so the result can
    // be shorter than the plan.
    for (const Planned& planned : Plan(_rewards))
        if (Collectables::CollectableObject* card = Make(planned)) made.emplace_back(card);
    return made;
}

// T is deduced from the template passed in, which ties each template to its card class. Returns
// null on failure, and the callers must check for it.
template <class T>
T* PresentsBuilder::Create(const std::shared_ptr<Collectables::CollectableTemplate<T>>& from) {
    // Locked for the whole call, so the container cannot go away while the prefab is being
    // instantiated.
    const auto container = _diContainer.lock();
    if (!from || !container) {
        engine::Log::Error("The reward presenter has no card template for a reward; it is paid without a card");
        return nullptr;
    }
    engine::InstantiateOptions options;
    options.parent = _collectableContainer.Get();
    engine::GameObject* object = engine::InstantiatePrefab(*container, from->prefab, options);
    T* card = object ? object->GetComponent<T>() : nullptr;
    if (!card && object) {
        engine::Log::Error("The reward card template \"{}\" has no card at its root", from->prefab.name);
        // The object already exists under the card parent at this point; without this it would
        // stay there with no card to drive it.
        engine::GameObject::Destroy(object);
    }
    return card;
}

// The result is null for an unknown type or when Create fails; BuildCollectables then leaves the
// card out.
Collectables::CollectableObject* PresentsBuilder::Make(const Planned& planned) {
    using namespace Collectables;
    // Generic, because the three stock cards share no typed base here but offer the same two
    // Initialize forms. A pack has no reward to show, so it takes the amount alone.
    const auto stock = [&](auto* card) -> CollectableObject* {
        if (!card) return nullptr;
        if (planned.pack)
            card->Initialize(planned.amount);
        else
            card->Initialize(planned.reward, planned.amount);
        return card;
    };
    const auto single = [&](auto* card) -> CollectableObject* {
        if (card) card->Initialize(planned.reward);
        return card;
    };
    switch (planned.type) {
        case RewardType::Coins:
            if (auto* card = Create(_coins)) {
                // Needs both numbers: 100 and 50 coins are shown as 150 but stand for 2 queued
                // rewards.
                card->Initialize(planned.amount, planned.count);
                return card;
            }
            return nullptr;
        case RewardType::Food:
            return stock(Create(_food));
        case RewardType::Soap:
            return stock(Create(_soap));
        case RewardType::Substance:
            return stock(Create(_substance));
        case RewardType::Customization:
            if (auto* card = Create(_customization)) {
                card->Initialize(planned.reward, 1);
                return card;
            }
            return nullptr;
        case RewardType::Experience:
            return single(Create(_experience));
        case RewardType::GardenAction:
            return single(Create(_gardenAction));
        case RewardType::MiniGame:
            return single(Create(_miniGame));
        default:
            return nullptr;
    }
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
