/*
 * Looks up a destination by the runtime class of a game task and drives the navigator or the
 * signal bus to get there. Execute reports the press, unwinds the screen stack towards the main
 * screen, then acts on what DestinationOf returns. With the main screen current, a nav action
 * selects one of its tabs; without it, games and customization are pushed as screens of their own
 * and need contexts are requested by signal. Inject has to run first, because both Execute and
 * SwitchContext use the members it fills.
 */
#include "home/commands/navigation/PlayGameTask.h"

#include <array>
#include <utility>

#include "ui/customization/screens/CustomizationScreen.h"
#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "ui/minigames/framework/MiniGamesScreen.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "contracts/progression/gametasks/tasks/DressUpTutorialItemTask.h"
#include "contracts/progression/gametasks/tasks/EatFoodMultipleTimesTask.h"
#include "contracts/progression/gametasks/tasks/FillPropertyToLevelTask.h"
#include "contracts/progression/gametasks/tasks/MeltMultipleSubstancesTask.h"
#include "contracts/progression/gametasks/tasks/PlayMiniGameMultipleTimesTask.h"
#include "contracts/progression/gametasks/tasks/PlayTutorialMiniGameTask.h"
#include "contracts/progression/gametasks/tasks/ReachMiniGameTargetScoreTask.h"
#include "contracts/progression/gametasks/tasks/TalkToPommiMultipleTimesTask.h"
#include "contracts/progression/gametasks/tasks/UnlockNewCustomizationTask.h"
#include "contracts/progression/gametasks/tasks/UseSoapMultipleTimesTask.h"
#include "ui/main/MainScreen.h"
#include "ui/main/navactions/CustomizationTabNavAction.h"
#include "ui/main/navactions/GamesTabNavAction.h"
#include "ui/main/navactions/QuorbelineTabNavAction.h"

namespace Game::Commands::Navigation {

namespace Tasks = Game::GameTasks;
namespace NavActions = UI::Root::ScreensNavigator::Screens::Main::NavActions::Generic;
using UI::Root::ScreensNavigator::Screens::Main::MainScreen;

namespace {

// The pointer form of dynamic_cast yields null on a mismatch instead of throwing. It also accepts
// classes derived from T, which matters for the order of the table below.
template <class T>
bool Is(const Tasks::GameTask& task) {
    return dynamic_cast<const T*>(&task) != nullptr;
}

}  // namespace

void PlayGameTask::Inject(engine::Injector& in) {
    in.Resolve(_gameTasksService);
    // The task is optional here, so Execute has to test it before use; the other members are used
    // without a check.
    in.TryResolve(_task);
    in.Resolve(_signalBus);
    in.ResolveId(_navigator, ::Navigation::NavigatorsIds::RootScreens);
}

// Walks the table from the top and returns the first match. If one listed class ever derives from
// another, the derived one must stand above its base or its own row is never reached.
PlayGameTask::Destination PlayGameTask::DestinationOf(const Tasks::GameTask& task) {
    using Entry = std::pair<bool (*)(const Tasks::GameTask&), Destination>;
    // The size must equal the number of rows. With 11 declared and 10 given, the last entry would
    // hold a null function pointer, and a task that matches no row would make the loop call it.
    static constexpr std::array<Entry, 10> kTable = {{
        {&Is<Tasks::PlayTutorialMiniGameTask>, Destination::Games},
        {&Is<Tasks::PlayMiniGameMultipleTimesTask>, Destination::Games},
        {&Is<Tasks::ReachMiniGameTargetScoreTask>, Destination::Games},
        {&Is<Tasks::EatFoodMultipleTimesTask>, Destination::Satiety},
        {&Is<Tasks::MeltMultipleSubstancesTask>, Destination::Satiety},
        {&Is<Tasks::TalkToPommiMultipleTimesTask>, Destination::Mood},
        {&Is<Tasks::UseSoapMultipleTimesTask>, Destination::Hygiene},
        {&Is<Tasks::FillPropertyToLevelTask>, Destination::TargetProperty},
        {&Is<Tasks::DressUpTutorialItemTask>, Destination::Customization},
        {&Is<Tasks::UnlockNewCustomizationTask>, Destination::Customization},
    }};
    for (const auto& [matches, destination] : kTable)
        if (matches(task)) return destination;
    // A task class without a row is not an error: Execute still tracks the press and unwinds the
    // stack, then opens nothing.
    return Destination::None;
}

// Runs without awaiting anything: the navigation calls and the signal are issued and the task
// completes, whatever transitions they set off.
engine::Task<> PlayGameTask::Execute() {
    if (!_task) {
        engine::Log::Warning("PlayGameTask: no task to play");
        co_return;
    }
    // Comes after the null check because it dereferences the task, and before the destination is
    // known, so presses on tasks that lead nowhere are reported too.
    _gameTasksService->TrackTaskEvent("play_pressed", *_task);
    while (_navigator->GetStackSize() > 0 && !dynamic_cast<MainScreen*>(_navigator->GetCurrent())) _navigator->Back();
    // Asked again after the loop, which can also end because the stack ran empty. Null here means
    // that no main screen is current, and the cases below then take their route without tabs.
    auto* main = dynamic_cast<MainScreen*>(_navigator->GetCurrent());

    switch (DestinationOf(*_task)) {
        case Destination::Games:
            if (main) {
                NavActions::GamesTabNavAction gamesTab;
                gamesTab.showInter = false;
                main->Navigate(gamesTab);
            } else {
                using UI::Root::ScreensNavigator::Screens::MiniGames::MiniGamesScreen;
                _navigator->Push<MiniGamesScreen>(MiniGamesScreen::GetContextDecorator(false, false));
            }
            break;
        case Destination::Satiety: SwitchContext(ContextType::Satiety); break;
        case Destination::Mood: SwitchContext(ContextType::Mood); break;
        case Destination::Hygiene: SwitchContext(ContextType::Hygiene); break;
        case Destination::TargetProperty:
            // The static_cast relies on DestinationOf: TargetProperty is returned only for a task
            // that passed the dynamic_cast to FillPropertyToLevelTask. Another class mapped to
            // this destination would break that. This is also the one route by which a task leads
            // to the Energy context.
            SwitchContext(GetContextByProperty(static_cast<const Tasks::FillPropertyToLevelTask&>(*_task)._targetProperty));
            break;
        case Destination::Customization:
            if (main) {
                NavActions::CustomizationTabNavAction customizationTab;
                main->Navigate(customizationTab);
            } else {
                _navigator->Push<UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreen>();
            }
            break;
        case Destination::None: break;
    }
}

// Looks up the current screen itself rather than taking it from Execute, so it can be called on
// its own. The callback travels only with the signal; the tab route returns before using it.
void PlayGameTask::SwitchContext(ContextType type, std::function<void(engine::Container&)> callback) {
    if (auto* main = dynamic_cast<MainScreen*>(_navigator->GetCurrent())) {
        NavActions::QuorbelineTabNavAction petTab;
        petTab.targetContext = type;
        main->Navigate(petTab);
        return;
    }
    UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal request;
    request.type = type;
    request.callback = std::move(callback);
    _signalBus->Fire(request);
}

// Compares the class id that the property reports. Satiety, hygiene and energy have their own
// branches, and other ids, cleaning and washing among them, end at Mood.
PlayGameTask::ContextType PlayGameTask::GetContextByProperty(
    const std::shared_ptr<Game::Properties::AbstractProperty>& property) {
    if (!property) return ContextType::Mood;
    const engine::TypeId kind = property->GetPropertyClass();
    if (kind == engine::TypeIdOf<Game::Properties::SatietyProperty>()) return ContextType::Satiety;
    if (kind == engine::TypeIdOf<Game::Properties::HygieneProperty>()) return ContextType::Hygiene;
    if (kind == engine::TypeIdOf<Game::Properties::EnergyProperty>()) return ContextType::Energy;
    return ContextType::Mood;
}

}  // namespace Game::Commands::Navigation
