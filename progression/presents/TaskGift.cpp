/*
 * Turns a game task into a gift description by testing its concrete type in turn; the first match
 * wins. Counts and the food or soap kind are read through templates that check at compile time for
 * the accessor, so a task type lacking one still compiles. A task that matches nothing yields the
 * default TaskGift, whose kind is None.
 */
#include "progression/presents/TaskGift.h"

#include <concepts>

#include "contracts/progression/gametasks/tasks/EatFoodMultipleTimesTask.h"
#include "contracts/progression/gametasks/tasks/FillPropertyToLevelTask.h"
#include "contracts/progression/gametasks/tasks/MeltMultipleSubstancesTask.h"
#include "contracts/progression/gametasks/tasks/UnlockNewCustomizationTask.h"
#include "contracts/progression/gametasks/tasks/UseSoapMultipleTimesTask.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#if __has_include("contracts/progression/gametasks/tasks/EarnCoinsTask.h")
#include "contracts/progression/gametasks/tasks/EarnCoinsTask.h"
// Ties the EarnCoins branch of ReadTaskGift to the header, so the code builds whether or not that
// header exists.
#define PET_HAS_EARN_COINS_TASK 1
#endif

namespace Game::Progression::Presents {
namespace {

using Foods = Configs::RemoteConfig::Data::Foods::FoodType;
using Soaps = Configs::RemoteConfig::Data::Soaps::SoapType;

// The kinds' targets through their family accessors (TargetCount, FoodType, SoapType); a kind that does
// not offer one reads 0 or the first member, which gives no gift or the default kind.
template <class T>
int TargetCountOf(const T& task) {
    // The test works because it depends on T: a missing accessor makes it false instead of an
    // error, and the unused branch is never instantiated.
    if constexpr (requires { { task.TargetCount() } -> std::convertible_to<int>; })
        return task.TargetCount();
    else
        return 0;
}
template <class T>
Foods FoodOf(const T& task) {
    if constexpr (requires { { task.FoodType() } -> std::convertible_to<Foods>; })
        return task.FoodType();
    else
        return Foods::Apple;
}
template <class T>
Soaps SoapOf(const T& task) {
    if constexpr (requires { { task.SoapType() } -> std::convertible_to<Soaps>; })
        return task.SoapType();
    else
        return Soaps::Blue;
}

}  // namespace

TaskGift ReadTaskGift(const Game::GameTasks::GameTask& task) {
    using namespace Game::GameTasks;
    using Kind = TaskGift::Kind;
    // The kind is set even when TargetCountOf gives 0, so a result can name a kind and still have
    // a count of 0.
    if (const auto* melt = dynamic_cast<const MeltMultipleSubstancesTask*>(&task))
        return {Kind::MeltSubstances, TargetCountOf(*melt)};
    if (const auto* fill = dynamic_cast<const FillPropertyToLevelTask*>(&task)) {
        const auto* property = fill->_targetProperty.get();
        // A null property is harmless, since dynamic_cast of null gives null and the empty gift is
        // returned.
        if (dynamic_cast<const Game::Properties::HygieneProperty*>(property)) return {Kind::FillHygiene, 2};
        if (dynamic_cast<const Game::Properties::EnergyProperty*>(property)) return {Kind::FillEnergy, 2};
        return {};
    }
    // Apple only fills the food position, so that the soap kind lands in the fourth field.
    if (const auto* soap = dynamic_cast<const UseSoapMultipleTimesTask*>(&task))
        return {Kind::UseSoap, TargetCountOf(*soap), Foods::Apple, SoapOf(*soap)};
#ifdef PET_HAS_EARN_COINS_TASK
    if (const auto* coins = dynamic_cast<const EarnCoinsTask*>(&task)) return {Kind::EarnCoins, TargetCountOf(*coins)};
#endif
    if (const auto* food = dynamic_cast<const EatFoodMultipleTimesTask*>(&task))
        return {Kind::EatFood, TargetCountOf(*food), FoodOf(*food)};
    if (dynamic_cast<const UnlockNewCustomizationTask*>(&task)) return {Kind::UnlockCustomization, 1};
    return {};
}

}  // namespace Game::Progression::Presents
