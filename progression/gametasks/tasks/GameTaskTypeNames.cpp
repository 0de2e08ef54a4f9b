/*
 * Maps the task classes listed in one table to their dotted names, both for naming a live task and
 * for registering the classes with a type registry. Lookup compares the task's runtime type with
 * the entries and returns the stored name, and the short name is cut from that same string.
 * Registration walks the same table, so a name looked up here is the name its class is registered
 * under. The table is constant and holds no task state, so the lookups depend on nothing but the
 * object passed in.
 */
#include "progression/gametasks/tasks/GameTaskTypeNames.h"

#include <array>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "progression/gametasks/tasks/generic/EarnCoinsTask.h"
#include "progression/gametasks/tasks/generic/EatFoodMultipleTimesTask.h"
#include "progression/gametasks/tasks/generic/FillPropertyToLevelTask.h"
#include "progression/gametasks/tasks/generic/MeltMultipleSubstancesTask.h"
#include "progression/gametasks/tasks/generic/PlayMiniGameMultipleTimesTask.h"
#include "progression/gametasks/tasks/generic/ReachMiniGameTargetScoreTask.h"
#include "progression/gametasks/tasks/generic/TalkToPommiMultipleTimesTask.h"
#include "progression/gametasks/tasks/generic/UnlockNewCustomizationTask.h"
#include "progression/gametasks/tasks/generic/UseSoapMultipleTimesTask.h"
#include "progression/gametasks/tasks/special/DefaultDailyGameTask.h"
#include "progression/gametasks/tasks/special/tutorial/DressUpTutorialItemTask.h"
#include "progression/gametasks/tasks/special/tutorial/PlayTutorialMiniGameTask.h"

namespace Game::Services::GameTasks::Tasks {

namespace {

namespace Generic = Implementations::Generic;
namespace Special = Implementations::Special;

// One row of the table. The reference is sound to keep because type_info objects live until the
// program ends, and the views point at string literals, which do too.
struct Entry {
    const std::type_info& type;
    std::string_view fullName;
    // Hides the class behind a plain function pointer, so that one loop can register unrelated
    // types.
    void (*registerIn)(engine::TypeRegistry& types, std::string_view name);
};

// Instantiated once per class; the base argument GameTask is the same for them all.
template <class T>
void RegisterKind(engine::TypeRegistry& types, std::string_view name) {
    types.Register<T, Game::GameTasks::GameTask>(std::string(name));
}

// Builds a row from the class alone, so the type compared and the type registered cannot drift
// apart.
template <class T>
Entry Kind(std::string_view fullName) {
    return {typeid(T), fullName, &RegisterKind<T>};
}

// The size has to match the rows: an extra row does not fit, and a missing one would leave a
// reference unbound, so both fail to compile.
const std::array<Entry, 12> kTable = {{
    Kind<Generic::EarnCoinsTask>("Game.Services.GameTasks.Tasks.Implementations.Generic.EarnCoinsTask"),
    Kind<Generic::EatFoodMultipleTimesTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Generic.EatFoodMultipleTimesTask"),
    Kind<Generic::UseSoapMultipleTimesTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Generic.UseSoapMultipleTimesTask"),
    Kind<Generic::PlayMiniGameMultipleTimesTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Generic.PlayMiniGameMultipleTimesTask"),
    Kind<Generic::ReachMiniGameTargetScoreTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Generic.ReachMiniGameTargetScoreTask"),
    Kind<Generic::MeltMultipleSubstancesTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Generic.MeltMultipleSubstancesTask"),
    Kind<Generic::TalkToPommiMultipleTimesTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Generic.TalkToPommiMultipleTimesTask"),
    Kind<Generic::UnlockNewCustomizationTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Generic.UnlockNewCustomizationTask"),
    Kind<Generic::FillPropertyToLevelTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Generic.FillPropertyToLevelTask"),
    Kind<Special::DefaultDailyGameTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Special.DefaultDailyGameTask"),
    Kind<Special::Tutorial::DressUpTutorialItemTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Special.Tutorial.DressUpTutorialItemTask"),
    Kind<Special::Tutorial::PlayTutorialMiniGameTask>(
        "Game.Services.GameTasks.Tasks.Implementations.Special.Tutorial.PlayTutorialMiniGameTask"),
}};

}  // namespace

std::string_view GameTaskTypeNames::FullNameOf(const Game::GameTasks::GameTask& task) {
    // GameTask is polymorphic, so typeid yields the class of the actual object, not GameTask. The
    // match is exact: a class derived from a listed one would not be found.
    const std::type_index type(typeid(task));
    for (const auto& entry : kTable)
        if (std::type_index(entry.type) == type) return entry.fullName;
    return {};
}

std::string_view GameTaskTypeNames::ShortNameOf(const Game::GameTasks::GameTask& task) {
    const std::string_view full = FullNameOf(task);
    const auto dot = full.find_last_of('.');
    // Without a dot the whole name is returned, which also passes on the empty result for an
    // unlisted kind.
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}

void GameTaskTypeNames::RegisterSaveTypes(engine::TypeRegistry& types) {
    for (const auto& entry : kTable) entry.registerIn(types, entry.fullName);
}

}  // namespace Game::Services::GameTasks::Tasks
