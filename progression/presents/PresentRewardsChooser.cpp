/*
 * Turns an open task or the current context into the list of free rewards a present holds.
 * ChooseRewards walks the tasks in order and takes the first gift that is not empty, then falls
 * back to the context. An empty list is therefore the signal for "no gift here" between these
 * methods. All randomness comes from the caller's generator, so a fixed seed repeats the choice.
 */
#include "progression/presents/PresentRewardsChooser.h"

#include <algorithm>

#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "contracts/progression/levelrewards/SubstanceLevelReward.h"

namespace Game::Progression::Presents {
namespace {

using namespace Game::Progression::LevelRewards;
using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::Soaps::SoapType;
using Game::Contexts::ContextController::ContextType;

// Range leaves out its upper bound, so a pool of six gives indexes 0 to 5. The pool must not be
// empty.
template <class A>
auto Pick(const A& pool, engine::Random& random) {
    return pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
}

// Adds count separate rewards of the same value. A negative count adds none, and 500 is cut to
// kMaxPieces, 100.
template <class R, class V>
void Repeat(LevelRewards::LevelRewards& out, int count, V value) {
    for (int i = 0; i < std::clamp(count, 0, PresentRewardsChooser::kMaxPieces); ++i) {
        auto reward = std::make_shared<R>();
        // Decided at compile time, because soap rewards have a soapType where the food and
        // substance ones have a foodType.
        if constexpr (std::is_same_v<R, SoapLevelReward>)
            reward->soapType = value;
        else
            reward->foodType = value;
        out.freeRewards.push_back(std::move(reward));
    }
}

LevelRewards::LevelRewards Coins(int amount) {
    LevelRewards::LevelRewards out;
    auto coins = std::make_shared<CoinsLevelReward>();
    coins->amount = amount;
    out.freeRewards.push_back(std::move(coins));
    return out;
}

}  // namespace

LevelRewards::LevelRewards PresentRewardsChooser::ChooseRewardsByTask(const TaskGift& gift, engine::Random& random) {
    LevelRewards::LevelRewards out;
    switch (gift.kind) {
        case TaskGift::Kind::MeltSubstances:
            // Pick runs once, before Repeat, so all pieces are of one food: a count of 4 may give
            // four Pepper substances, not a mix.
            Repeat<SubstanceLevelReward>(out, gift.count, Pick(kSmallFood, random));
            break;
        case TaskGift::Kind::FillHygiene:
            Repeat<SoapLevelReward>(out, 2, SoapType::Blue);
            break;
        case TaskGift::Kind::FillEnergy:
            Repeat<FoodLevelReward>(out, 2, Pick(kLargeFood, random));
            break;
        case TaskGift::Kind::UseSoap:
            Repeat<SoapLevelReward>(out, gift.count, gift.soap);
            break;
        case TaskGift::Kind::EarnCoins:
            // A target of zero or less leaves the list empty, which sends ChooseRewards on to the
            // next task.
            if (gift.count > 0) out = Coins(gift.count);
            break;
        case TaskGift::Kind::EatFood:
            Repeat<FoodLevelReward>(out, gift.count, gift.food);
            break;
        case TaskGift::Kind::UnlockCustomization:
            out = Coins(2000);
            break;
        case TaskGift::Kind::None:
            break;
    }
    return out;
}

LevelRewards::LevelRewards PresentRewardsChooser::ChooseRewardsByContext(ContextType context, engine::Random& random) {
    LevelRewards::LevelRewards out;
    switch (context) {
        case ContextType::Hygiene:
        case ContextType::Cleaning:
        case ContextType::Washing:
            Repeat<SoapLevelReward>(out, 3, Pick(kFreeSoaps, random));
            return out;
        case ContextType::Satiety: {
            const FoodType food = Pick(kLargeFood, random);
            // Range(0, 2) gives 0 or 1, an even chance of substances or food.
            if (random.Range(0, 2) == 0)
                Repeat<SubstanceLevelReward>(out, 3, food);
            else
                Repeat<FoodLevelReward>(out, 3, food);
            return out;
        }
        default:
            return Coins(Pick(kCoinAmounts, random));
    }
}

LevelRewards::LevelRewards PresentRewardsChooser::ChooseRewards(
    const std::vector<std::shared_ptr<Game::GameTasks::GameTask>>& tasks, ContextType context, engine::Random& random) {
    for (const auto& task : tasks) {
        // Null entries are tolerated and skipped like completed tasks.
        if (!task || task->IsCompleted()) continue;
        auto rewards = ChooseRewardsByTask(ReadTaskGift(*task), random);
        if (!rewards.freeRewards.empty()) return rewards;
    }
    return ChooseRewardsByContext(context, random);
}

}  // namespace Game::Progression::Presents
