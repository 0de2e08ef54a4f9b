/*
 * Drives the plank scene from tests. BeginPlank prepares the assets, the random seed and the scene
 * registration, StartPlank loads the scene, and the helpers then read its container or feed it
 * touches. Call them in that order, since Get, Is and CurrentStrap all go through the loaded
 * scene's container.
 */
#pragma once
// The plank scene in a visit's test bed: loaded through the load command as a tile starts it, drawn
// offscreen on a phone-sized screen, with the scene's own managers to drive and read.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneRegistry.h"
#include "minigames/framework/testing/MiniGameContract.h"
#include "minigames/plank/Behaviours/Strap.h"
#include "minigames/plank/Managers/StrapController.h"
#include "minigames/plank/PlankScene.h"
#include "minigames/plank/PlankStateMachine/MiniGamePlankStateMachine.h"

namespace Game::MiniGames::Plank::Testing {

class PlankTestBed : public MiniGames::Testing::MiniGameContract {
protected:
    void BeginPlank(std::uint64_t seed = 7) {
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        // A fixed default seed makes the shared generator's draws repeat from run to run.
        engine::Random::Shared().Seed(seed);
        gameType = Services::MiniGames::MiniGameType::Plank;
        gameScene = std::string(kPlankSceneName);
        RegisterPlankScene();
        Begin();
    }
    void StartPlank(std::int32_t multiplier = 1) {
        LoadGame(multiplier);
        // Steps one frame at a time until the scene has a container, for at most 120 frames, then
        // gives it three more to run.
        for (int i = 0; i < 120 && !PlankScene(); ++i) app.Frame();
        app.Frames(3);
    }
    std::shared_ptr<engine::Container> PlankScene() const {
        auto& manager = engine::SceneManager::Current();
        return manager.GetSceneContainer(manager.GetScene(std::string(kPlankSceneName)));
    }
    template <class T>
    std::shared_ptr<T> Get(std::string_view id = {}) const {
        // Needs a loaded scene, because the container is dereferenced directly.
        return PlankScene()->Resolve<T>(id);
    }
    template <class T>
    bool Is() {
        // The cast also accepts states derived from T, so name the concrete state to tell related
        // ones apart.
        return std::dynamic_pointer_cast<T>(Get<PlankStateMachine::MiniGamePlankStateMachine>()->CurrentState()) != nullptr;
    }
    // A finger on the middle of the play area.
    engine::InputSimulator& Input() { return app.app().Extension<engine::InputSimulator>(); }
    void Down() { Input().TouchDown(0, {270, 480}); }
    void Up() { Input().TouchUp(0); }
    // Two frames separate press and release, so the scene runs with the finger down before it
    // lifts. Down and Up step no frames themselves.
    void Tap() {
        Down();
        app.Frames(2);
        Up();
        app.Frames(2);
    }
    Behaviours::Strap* CurrentStrap() { return Get<Managers::StrapController>()->Instance(); }
    std::shared_ptr<engine::Texture2D> Shot(const std::string& name) {
        const std::string path = ::testing::TempDir() + name;
        // A failed save is recorded but does not stop the test here, so the load is still tried.
        // Reusing a name replaces the earlier picture.
        EXPECT_TRUE(app.app().Extension<engine::Graphics>().SaveScreenshot(path));
        return engine::Texture2D::LoadFromFile(path);
    }
};

}  // namespace Game::MiniGames::Plank::Testing
