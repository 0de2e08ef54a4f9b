// The cleaning scene under its context's name, with the way back to the hygiene menu, and an opener
// that shows it over the home scene.
#include <memory>
#include <stdexcept>
#include <string>

#include "care/cleaning/CleaningScene.h"
#include "care/cleaning/HygieneMenuReturn.h"
#include "engine/core/Log.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/navigation/Openers.h"
#include "home/scenes/NewQuorbelineScene.h"

namespace Game::Care::Cleaning {
namespace {

engine::Task<> ApplyHygieneContext(engine::Container&) {
    engine::Log::Info("Cleaning: the pet is clean; the hygiene menu is not in the game yet");
    co_return;
}

void BuildRegisteredScene(engine::SceneBuildContext& context) {
    // Bound before Build, because the finishing tracker installed there looks it up optionally;
    // without it the tracker would log an error instead of leaving the scene.
    context.container.Bind<HygieneMenuReturn>().FromInstance(std::make_shared<HygieneMenuReturn>(&ApplyHygieneContext));
    CleaningScene::Build(context);
}

// The constant exists for its initializer, which registers the scene during static initialization,
// before anything asks for it by name.
const bool registered = [] {
    engine::SceneRegistry::Register(std::string(CleaningScene::kSceneName), &BuildRegisteredScene);
    return true;
}();

engine::Task<> OpenCleaning(engine::Container&) {
    auto& scenes = engine::SceneManager::Current();
    // The home container becomes the parent of the new scene's container, which is how the
    // cleaning scene finds the pet and its spot picker. The additive load keeps the home scene,
    // their owner, in place.
    auto home = scenes.GetSceneContainer(scenes.GetScene(std::string(Game::Home::kNewQuorbelineSceneName)));
    if (!home) throw std::runtime_error("the cleaning scene opens over the home scene, which is not loaded");
    co_await scenes.LoadSceneAsync(std::string(CleaningScene::kSceneName), engine::LoadSceneMode::Additive, {}, home);
}

// Constructing this object registers OpenCleaning under the name "cleaning".
const Navigation::Openers::Registration cleaningOpener{"cleaning", "the tweezers over the pet (the cleaning scene)",
                                                       &OpenCleaning};

}  // namespace
}  // namespace Game::Care::Cleaning
