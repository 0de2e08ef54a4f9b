/*
 * Builds a running game around the level map for tests. StartGame binds the fakes and the real
 * food and soap configurations, installs the services, starts the root layout and then resolves
 * the navigator, scenes service and locker into members. OpenMap comes after it and pushes the map
 * screen, and the remaining helpers look into the loaded scene, the store and the input. The fakes
 * are shared with the container, so a change a test makes to them is seen by the game code.
 */
#pragma once
// The map's scene on the game's root navigators, drawn offscreen on a phone-sized screen, with a player
// level the test sets, a level table, a presenter that waits until told and the scenes, input, assets
// and locker services of the game. Header-only, for the map's tests.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "foundation/engine/input/InputServiceInstaller.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/engine/scenes/ScenesServiceInstaller.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"
#include "pet/experience/IExperienceService.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/washing/SoapConfigSet.h"
#include "progression/levelmap/LevelMapFlowState.h"
#include "progression/levelmap/LevelMapGameplayCameraManager.h"
#include "progression/levelmap/LevelMapScene.h"
#include "progression/levelmap/LevelMapScreen.h"
#include "progression/levelmap/LevelMapScreenPrefab.h"
#include "progression/levelscreen/LevelScreen.h"
#include "progression/levelup/LevelUpScreen.h"
#include "ui/kit/layout/UILocker.h"
#include "ui/modals/testing/ModalTestBed.h"
#include "ui/root/RootNavigatorsLayout.h"
#include "progression/levelmap/testing/LevelMapFakes.h"

namespace Game::LevelMap::Testing {

class LevelMapTestBed : public UI::Modals::Testing::ModalTestBed {
protected:
    using LevelMapScreen = UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapScreen;

    // The root stack with a plain screen at its bottom, so that popping the map leaves something current.
    void StartGame() {
        // The bindings go into the project container before Start, so that they are in place when
        // the screens and navigators are created.
        auto& c = *project.GetContainer();
        // Makes the map's scene known to the scene system before a screen asks for it.
        RegisterLevelMapScene();
        app.app().Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);
        // The container gets the very object the test holds, cast to the interface it is bound
        // under; setting experience->level later therefore still takes effect.
        c.Bind<Game::Services::Experience::IExperienceService>().FromInstance(
            std::static_pointer_cast<Game::Services::Experience::IExperienceService>(experience));
        c.Bind<Game::Services::LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<Game::Services::LevelsRewards::ILevelsRewardsService>(levels));
        c.Bind<Game::Services::Customization::IPresenterScreenOpener>().FromInstance(
            std::static_pointer_cast<Game::Services::Customization::IPresenterScreenOpener>(presenter));
        using Request = Navigation::ScreenRequest<Navigation::StackScreen>;
        // The camera manager's presenter key is given a request for PresenterStandIn, the same
        // screen type that FakePresenterOpener pushes, so both agree on which screen is the
        // presenter.
        c.Bind<Request>()
            .FromInstance(std::make_shared<Request>(Request::For<PresenterStandIn>()))
            .WithId(UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapGameplayCameraManager::PresenterScreenKey);
        // Loaded from the asset directory and not faked, so tests that use this bed need the food
        // and soap files under PET_ASSETS_DIR.
        c.Bind<Game::Services::Food::FoodConfigSet>().FromInstance(std::make_shared<Game::Services::Food::FoodConfigSet>(
            Game::Services::Food::FoodConfigSet::Load(std::string(PET_ASSETS_DIR) + "/" +
                                                      std::string(Game::Services::Food::FoodConfigSet::kAssetPath))));
        c.Bind<Game::Services::Washing::SoapConfigSet>().FromInstance(std::make_shared<Game::Services::Washing::SoapConfigSet>(
            Game::Services::Washing::SoapConfigSet::Load(std::string(PET_ASSETS_DIR) + "/" +
                                                         std::string(Game::Services::Washing::SoapConfigSet::kAssetPath))));
        c.Install<::Services::Scenes::ScenesServiceInstaller>();
        c.Install<::Services::Input::InputServiceInstaller>();
        c.Install<::Services::Assets::AssetsServiceInstaller>();
        UI::Root::InstallRootLocker(c);
        // Made before the root layout it joins in the game: kept across scene loads as it is there.
        engine::GameObject::DontDestroyOnLoad(engine::GameObject::Find("UILockerLayer"));
        Start({}, {Navigation::ScreenTemplate::Of<LevelMapScreen>(
                       UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapScreenPrefab()),
                   Navigation::Testing::TestScreenTemplate<UI::Root::ScreensNavigator::Screens::Level::LevelScreen>(
                       "LevelScreen"),
                   Navigation::Testing::TestScreenTemplate<UI::Root::ScreensNavigator::Screens::LevelUp::LevelUpScreen>(
                       "LevelUpScreen"),
                   Navigation::Testing::TestScreenTemplate<PresenterStandIn>("PresenterStandIn"),
                   Navigation::Testing::TestScreenTemplate<PlainScreen>("PlainScreen")});
        // Resolved only after Start has set up the root navigators.
        screens = c.Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
        // Until this is set the fake presenter has no stack to push on, so opening it would show
        // no screen.
        presenter->screens = screens;
        scenes = c.Resolve<::Services::Scenes::IScenesService>();
        locker = c.Resolve<UI::Kit::Layout::UILocker>();
        screens->ResetTo<PlainScreen>();
        // Gives the first screen time to settle, so that a test begins from a quiet state.
        app.Seconds(0.5);
    }

    // The map pushed at the player's level, its scene loaded and its components started.
    LevelMapScreen* OpenMap() {
        // The level is read at this moment; a test that wants another one sets experience->level
        // before the call.
        auto* map = screens->Push<LevelMapScreen>(LevelMapScreen::GetContextDecorator(experience->level));
        // The scene loads over several frames, so the map's objects can be looked up only after
        // these have run.
        app.Frames(20);
        return map;
    }
    // Looks the scene up by name in the current scene manager, so it is meant for use while the
    // map's scene is loaded.
    std::shared_ptr<engine::Container> MapContainer() const {
        auto& manager = engine::SceneManager::Current();
        return manager.GetSceneContainer(manager.GetScene(std::string(kLevelMapSceneName)));
    }
    engine::GameObject* Find(const std::string& name) const { return engine::GameObject::Find(name); }
    // Returns a plain pointer taken from a shared one that is dropped here, so it must not be kept
    // beyond the life of the map's scene.
    engine::Camera* MapCamera() const {
        return MapContainer()->Resolve<engine::Camera>(
                                  UI::Root::ScreensNavigator::Screens::LevelMap::LevelMapGameplayCameraManager::CameraId)
            .get();
    }
    // Gives -1 when no level has been saved, which tells that case apart from a saved level of 0.
    int SavedLevel() const { return store->GetInt(LevelMapFlowState::SavedLevelKey, -1); }
    engine::InputSimulator& Input() { return app.app().Extension<engine::InputSimulator>(); }

    // The fakes exist as soon as the fixture does, so a test can set the level before StartGame.
    // The three members after them stay null until StartGame fills them.
    std::shared_ptr<FakeExperience> experience = std::make_shared<FakeExperience>();
    std::shared_ptr<FakeLevelTable> levels = std::make_shared<FakeLevelTable>();
    std::shared_ptr<FakePresenterOpener> presenter = std::make_shared<FakePresenterOpener>();
    std::shared_ptr<Navigation::StackNavigator> screens;
    std::shared_ptr<::Services::Scenes::IScenesService> scenes;
    std::shared_ptr<UI::Kit::Layout::UILocker> locker;
};

}  // namespace Game::LevelMap::Testing
