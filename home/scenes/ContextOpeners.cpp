// `--open context:Mood` ... `context:Washing`: the home scene switched to that context, as the player
// would reach it.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/async/Delay.h"
#include "engine/di/Container.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/navigation/Openers.h"
#include "home/commands/gameplay/contexts/ApplyCleaningContext.h"
#include "home/commands/gameplay/contexts/ApplyHygieneContext.h"
#include "home/commands/gameplay/contexts/ApplyWashingContext.h"
#include "home/contexts/ContextControlSystem.h"
#include "home/scenes/NewQuorbelineScene.h"

namespace Game::Home {
namespace {

using Game::Contexts::ContextController::ContextControlSystem;
using Game::Contexts::ContextController::ContextType;
using namespace Game::Commands::Gameplay::Contexts;

// The home scene's container once its first context is open.
engine::Task<std::shared_ptr<engine::Container>> HomeReady() {
    auto& scenes = engine::SceneManager::Current();
    // The container is looked up by scene name, so these openers need the home scene to be loaded
    // already; otherwise the task fails with the exception below.
    auto home = scenes.GetSceneContainer(scenes.GetScene(std::string(kNewQuorbelineSceneName)));
    if (!home) throw std::runtime_error("the home scene is not loaded");
    auto system = home->Resolve<ContextControlSystem>();
    // A negative index means no context is open yet. With no context instances there is none to
    // wait for, so the empty list also ends the wait. The lambda holds its own shared pointer to
    // the system.
    auto opened = [system] { return system->CurrentIndex() >= 0 || system->Settings().ContextInstances().empty(); };
    co_await engine::WaitUntil(opened);
    co_return home;
}

// Goes straight to the control system, without a command; used for the contexts that are not
// reached through the hygiene menu.
engine::Task<> Switch(ContextType type) {
    auto home = co_await HomeReady();
    co_await home->Resolve<ContextControlSystem>()->ActivateSpecificContext(type, false);
}

// Runs the commands strictly from left to right: the fold over the comma operator awaits each one
// before it creates the next. The local container pointer keeps the home container alive
// throughout.
template <class... TCommands>
engine::Task<> Run() {
    auto home = co_await HomeReady();
    (co_await Utils::Commands::Command::Create<TCommands>(*home)->Execute(), ...);
}

// The container passed to an opener is ignored in all six, since HomeReady finds the home scene's
// own.
engine::Task<> OpenMood(engine::Container&) { return Switch(ContextType::Mood); }
engine::Task<> OpenSatiety(engine::Container&) { return Switch(ContextType::Satiety); }
engine::Task<> OpenEnergy(engine::Container&) { return Switch(ContextType::Energy); }
engine::Task<> OpenHygiene(engine::Container&) { return Run<ApplyHygieneContext>(); }
// Hygiene is applied first, so that cleaning is entered from its menu, as the player would do it;
// washing follows the same two steps. Swapping the commands would leave the hygiene context as the
// last one applied.
engine::Task<> OpenCleaning(engine::Container&) { return Run<ApplyHygieneContext, ApplyCleaningContext>(); }
engine::Task<> OpenWashing(engine::Container&) { return Run<ApplyHygieneContext, ApplyWashingContext>(); }

// Nothing reads these constants: constructing them during static initialisation is what ties each
// name and description to its function. A new context needs both an opener function and a constant
// like these.
const Navigation::Openers::Registration moodOpener{"context:Mood", "the home scene's mood context", &OpenMood};
const Navigation::Openers::Registration satietyOpener{"context:Satiety", "the home scene's satiety context",
                                                      &OpenSatiety};
const Navigation::Openers::Registration energyOpener{"context:Energy", "the home scene's energy context",
                                                     &OpenEnergy};
const Navigation::Openers::Registration hygieneOpener{"context:Hygiene", "the hygiene menu", &OpenHygiene};
const Navigation::Openers::Registration cleaningOpener{"context:Cleaning", "cleaning, from the hygiene menu",
                                                       &OpenCleaning};
const Navigation::Openers::Registration washingOpener{"context:Washing", "washing, from the hygiene menu",
                                                      &OpenWashing};

}  // namespace
}  // namespace Game::Home
