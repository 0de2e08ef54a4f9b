/*
 * Takes one pot from planting to the stored garden, with the scene loaded through the app's own
 * scene service. A project container gets signals, navigators, the scene service and the bed's
 * services; the loaded scene then has its own container, from which the selector, camera and
 * manager are resolved. Presses go straight to the selector, while the event system decides
 * whether the interface holds the pointer. The home button then leads to a scene registered by the
 * test, whose probe keeps the context it was given. That scene has to be registered before the
 * button is clicked.
 */
#include "minigames/garden/GardenScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "contracts/home/contexts/ContextType.h"
#include "engine/core/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/engine/input/InputPointer.h"
#include "minigames/garden/GardenGamePlayManager.h"
#include "minigames/garden/GardenPlantSelector.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/engine/scenes/ScenesServiceInstaller.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "home/commands/gameplay/contexts/ApplyMainGameState.h"
#include "minigames/garden/testing/GardenTestBed.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace Game::MiniGames::Garden {
namespace {

using Game::Contexts::ContextController::ContextType;

// The home scene's stand-in: it remembers the context it was asked to open.
class Probe final : public engine::Component {
public:
    void Inject(engine::Injector& in) {
        in.TryResolveId(context, Game::Commands::Gameplay::Contexts::ApplyMainGameState::INITIAL_CONTEXT_ID);
    }
    // Starts as None, so the later check for Satiety passes only if the binding reached this
    // scene's container.
    ContextType context = ContextType::None;
};

TEST(GardenSceneTest, APressOnAPotActsAndLeavingStoresTheGardenAndLandsInTheSatietyContextOnce) {
    Testing::GardenTestBed bed;
    engine::SceneRegistry::Register(std::string(Game::Commands::Gameplay::Contexts::ApplyMainGameState::SCENE_NAME),
                                    [](engine::SceneBuildContext& c) {
                                        // The probe is made by hand, so it is injected by hand,
                                        // from the container of the scene being built.
                                        c.container.InjectInto(
                                            *engine::GameObject::Create("probe")->AddComponent<Probe>());
                                    });
    engine::ProjectContext project;
    auto& c = *project.GetContainer();
    c.Install<engine::SignalBusInstaller>();
    c.DeclareSignal<::Services::StartScreens::MainGameStateAppliedSignal>().OptionalSubscriber();
    c.DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
    c.DeclareSignal<::Services::AppState::AppStateChangeSignal>().OptionalSubscriber();
    c.Install<Navigation::RootNavigatorsInstaller>(UI::Root::RootNavigatorsTemplates());
    c.Install<::Services::Scenes::ScenesServiceInstaller>();
    // Bound before Start and before the load, because the garden resolves these services while it
    // is built.
    bed.BindServicesInto(c);
    project.Start();
    auto scenes = c.Resolve<::Services::Scenes::IScenesService>();
    // The load is not awaited here; the frames that follow drive it, and the assertion after them
    // proves that it ended.
    scenes->LoadScene(std::string(kGardenSceneName), engine::LoadSceneMode::Single).Forget();
    bed.app.Frames(5);
    ASSERT_TRUE(scenes->IsLoaded(std::string(kGardenSceneName)));
    engine::GameObject* pot = engine::GameObject::Find("Pot0");
    ASSERT_NE(pot, nullptr);
    auto garden = engine::SceneManager::Current().GetSceneContainer(
        engine::SceneManager::Current().GetScene(std::string(kGardenSceneName)));
    auto selector = garden->Resolve<GardenPlantSelector>();
    auto* camera = garden->Resolve<engine::Camera>(GardenPlantSelector::GARDEN_CAMERA).get();
    // Half a unit above the pot's origin, turned into the screen position that the selector
    // receives.
    const engine::Vector3 onPot = camera->WorldToScreenPoint(pot->GetTransform()->GetPosition() + engine::Vector3{0, 0.5f, 0});
    // A finger held on the energy bar: its press never reaches a pot, nor does one while a button is selected.
    const auto corners = engine::GameObject::Find("EnergyBar")->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 are opposite, so half their sum is the centre: (100, 40) and (300, 80) would
    // give (200, 60).
    const engine::Vector3 onBar = (corners[0] + corners[2]) * 0.5f;
    bed.app.app().Extension<engine::InputSimulator>().TouchDown(0, {onBar.x, onBar.y});
    bed.app.Frames(2);
    ASSERT_TRUE(engine::EventSystem::Current()->IsPointerOverGameObject(0));
    // The position is on the pot but the pointer is 0, the finger held on the bar, so the
    // pointer's id and not its position has to stop the press.
    selector->HandlePointerDownListener(::Services::Input::InputPointer(onPot, {}, 0));
    EXPECT_EQ(pot->GetComponent<GardenPlantBehaviour>()->GetOrderState(), 0) << "a press on the interface";
    bed.app.app().Extension<engine::InputSimulator>().TouchUp(0);
    bed.app.Frames(2);
    // Finger 0 is up and the next press uses pointer 1, which leaves the selected button as the
    // only reason to refuse it.
    engine::EventSystem::Current()->SetSelectedGameObject(engine::GameObject::Find("HomeButton"));
    selector->HandlePointerDownListener(::Services::Input::InputPointer(onPot, {}, 1));
    EXPECT_EQ(pot->GetComponent<GardenPlantBehaviour>()->GetOrderState(), 0) << "a button selected";
    engine::EventSystem::Current()->SetSelectedGameObject(nullptr);

    // The same press as the refused one with the selection cleared: the order state goes from 0 to
    // 1.
    selector->HandlePointerDownListener(::Services::Input::InputPointer(onPot, {}, 1));
    EXPECT_EQ(pot->GetComponent<GardenPlantBehaviour>()->GetOrderState(), 1) << "a press on the pot plants it";
    EXPECT_EQ(garden->Resolve<GardenGamePlayManager>()->CurrentUserEnergy(), 19);

    engine::GameObject* home = engine::GameObject::Find("HomeButton");
    ASSERT_NE(home, nullptr);
    // Two clicks with no frame between them, so the second arrives before the leaving started by
    // the first can finish; the single interstitial counted below shows that it was ignored.
    home->GetComponent<engine::Button>()->OnClick().Invoke();
    home->GetComponent<engine::Button>()->OnClick().Invoke();
    bed.app.Frames(10);
    EXPECT_EQ(std::count(bed.ads->interstitials.begin(), bed.ads->interstitials.end(), "gardenClose"), 1)
        << "leaving runs once";
    engine::GameObject* probe = engine::GameObject::Find("probe");
    ASSERT_NE(probe, nullptr) << "the home scene is back";
    EXPECT_EQ(probe->GetComponent<Probe>()->context, ContextType::Satiety);
    EXPECT_FALSE(scenes->IsLoaded(std::string(kGardenSceneName)));
    EXPECT_EQ(bed.store->GetInt("USER_ENERGY"), 19) << "stored as it ended";
    // The record of pot 0 names the state that the press brought it to.
    EXPECT_NE(bed.store->GetString("GARDEN/0").find("SproutState"), std::string::npos) << bed.store->GetString("GARDEN/0");
    engine::SceneRegistry::Unregister(std::string(Game::Commands::Gameplay::Contexts::ApplyMainGameState::SCENE_NAME));
}

}  // namespace
}  // namespace Game::MiniGames::Garden
