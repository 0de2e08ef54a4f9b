/*
 * Checks the root navigators as a project context sets them up: first their bindings, canvases and
 * survival across a scene load, then how their layers scale and receive taps. Both tests start a
 * project with the installer and walk the children of the layout root. The second uses a null
 * renderer and simulated input, so positions and hits come from the real canvas and event code
 * without a window.
 */
#include "foundation/navigation/RootNavigatorsInstaller.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/di/ProjectContext.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"

namespace Navigation {
namespace {

using MainScreen = Testing::TestScreen<StackScreen, "Navigation.Testing.MainScreen">;
using LoaderAlert = Testing::TestScreen<QueueScreen, "Navigation.Testing.LoaderAlert">;

// Records the name of the clicked object. The log is borrowed and must outlive the component.
class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit ClickCounter(std::vector<std::string>* log) : log_(log) {}
    void OnPointerClick(engine::PointerEventData&) override { log_->push_back(GetGameObject()->GetName()); }

private:
    std::vector<std::string>* log_;
};

// Takes the name by value so that the coroutine frame owns it across the await. done is a
// reference, so the caller's flag must live until the load has finished.
engine::Task<> Load(std::string name, bool& done) {
    co_await engine::SceneManager::Current().LoadSceneAsync(std::move(name));
    done = true;
}

TEST(RootNavigatorsInstallerTest, BindsTheRootNavigatorsOnCanvasesWhoseScreensSurviveSceneLoads) {
    engine::testing::TestApp app;
    engine::ProjectContext project;
    RootNavigatorsSettings settings;
    // Modals and game notifications keep empty template lists; their navigators must be bound all
    // the same.
    settings.screens.templates = {Testing::TestScreenTemplate<MainScreen>("main")};
    settings.alerts.templates = {Testing::TestScreenTemplate<LoaderAlert>("loader")};
    project.GetContainer()->Install<engine::SignalBusInstaller>();
    project.AddInstaller<RootNavigatorsInstaller>(settings);
    project.Start();
    auto& c = *project.GetContainer();

    auto screens = c.Resolve<StackNavigator>(NavigatorsIds::RootScreens);
    auto modals = c.Resolve<QueueNavigator>(NavigatorsIds::RootModals);
    auto alerts = c.Resolve<QueueNavigator>(NavigatorsIds::RootAlerts);
    auto notifications = c.Resolve<QueueNavigator>(NavigatorsIds::RootGameNotifications);
    EXPECT_NE(modals, alerts);
    EXPECT_NE(alerts, notifications);
    EXPECT_NE(modals, notifications);

    engine::GameObject* layout = engine::GameObject::Find(RootNavigatorsInstaller::LayoutRootName);
    ASSERT_NE(layout, nullptr);
    // Being in the persistent scene is what keeps the layers, and the screens under them, alive
    // when another scene is loaded.
    EXPECT_EQ(layout->GetScene(), &engine::World::Current().GetPersistentScene());
    std::vector<std::string> order;
    std::vector<int> sortingOrders;
    for (int i = 0; i < layout->GetTransform()->GetChildCount(); ++i) {
        engine::GameObject* layer = layout->GetTransform()->GetChild(i)->GetGameObject();
        order.push_back(layer->GetName());
        auto* canvas = layer->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        // A root canvas has a sorting order and scale of its own, which a canvas nested in another
        // would take from its parent.
        EXPECT_TRUE(canvas->IsRootCanvas());
        sortingOrders.push_back(canvas->GetSortingOrder());
    }
    // Children are in creation order, so this list lines up with the sorting orders: RootScreens
    // with 10, up to RootAlerts with 40.
    EXPECT_EQ(order,
              (std::vector<std::string>{NavigatorsIds::RootScreens, NavigatorsIds::RootModals,
                                        NavigatorsIds::RootGameNotifications, NavigatorsIds::RootAlerts}));
    EXPECT_EQ(sortingOrders, (std::vector<int>{10, 20, 30, 40})) << "drawn and hit in that order";

    // Refs turn false when their object is destroyed, so the checks after the load can tell a
    // surviving screen from a dead one.
    engine::Ref<StackScreen> main(screens->Push<MainScreen>());
    engine::Ref<QueueScreen> loader(alerts->Enqueue<LoaderAlert>());
    EXPECT_EQ(main->GetTransform()->GetParent(), layout->GetTransform()->Find(NavigatorsIds::RootScreens));

    // An empty scene is enough: the test is about what remains from before the load.
    engine::SceneRegistry::Register("nav-test-home", [](engine::SceneBuildContext&) {});
    bool loaded = false;
    Load("nav-test-home", loaded).Forget();
    // The load was started without being awaited, so these frames are what carry it to its end.
    app.Frames(2);
    // Unregistered ahead of the ASSERT, which leaves the test on failure and would keep the scene
    // registered for later tests.
    engine::SceneRegistry::Unregister("nav-test-home");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(main);
    EXPECT_TRUE(loader);
    EXPECT_EQ(screens->GetCurrent(), main.Get());
    EXPECT_EQ(alerts->GetCurrent(), loader.Get());
}

TEST(RootNavigatorsInstallerTest, EachLayerCoversTheScreenAtOneScaleAndTakesTapsInSortingOrder) {
    engine::testing::TestApp app;
    // Rendering and input get the same 540 by 960 size, so tap positions and canvas corners can be
    // read in the same pixels.
    app.app().Extension<engine::Graphics>().UseNull(540, 960);
    app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
    auto& sim = app.app().Extension<engine::InputSimulator>();
    engine::ProjectContext project;
    project.GetContainer()->Install<engine::SignalBusInstaller>();
    // Empty settings will do, since no screen is opened here; the layers exist without templates.
    project.AddInstaller<RootNavigatorsInstaller>(RootNavigatorsSettings{});
    project.Start();
    engine::UiFactory::CreateEventSystem();

    std::vector<std::string> clicks;
    std::vector<engine::GameObject*> targets;
    engine::GameObject* layout = engine::GameObject::Find(RootNavigatorsInstaller::LayoutRootName);
    ASSERT_NE(layout, nullptr);
    for (int i = 0; i < layout->GetTransform()->GetChildCount(); ++i) {
        engine::Transform* layer = layout->GetTransform()->GetChild(i);
        engine::Image* image = engine::UiFactory::CreateImage(layer->GetGameObject()->GetName() + "/Target",
                                                             layer, engine::Color::White());
        // Stretched over its layer, the image covers the tap point in all four layers, so the tap
        // has to be decided by sorting order.
        image->GetRectTransform()->Stretch();
        image->GetGameObject()->AddComponent<ClickCounter>(&clicks);
        targets.push_back(image->GetGameObject());
    }
    // Guards the loops below, which would pass without checking anything if no layer had been
    // found.
    ASSERT_EQ(targets.size(), 4u);
    // Reversed siblings: only the sorting orders can put the alerts on top.
    for (engine::GameObject* target : targets) target->GetTransform()->GetParent()->SetAsFirstSibling();
    app.Frames(2);

    for (engine::GameObject* target : targets) {
        // Corners 0 and 2 are opposite: (0, 0) and (540, 960) mean the target fills the screen
        // exactly. A scale applied twice would move corner 2 away from there.
        const auto corners = target->GetComponent<engine::RectTransform>()->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, 0, 0.5f) << target->GetName();
        EXPECT_NEAR(corners[0].y, 0, 0.5f) << target->GetName();
        EXPECT_NEAR(corners[2].x, 540, 0.5f) << target->GetName() << ": one scale factor, not two";
        EXPECT_NEAR(corners[2].y, 960, 0.5f) << target->GetName();
    }

    // Each tap reaches the topmost layer left, then that layer's target is put away.
    std::vector<std::string> expected;
    // targets was filled before the siblings were reversed, so walking it backwards goes from the
    // highest sorting order to the lowest: alerts 40, notifications 30, modals 20, screens 10.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        expected.push_back((*it)->GetName());
        // The point stays the same for every tap; what changes is that the target hit last time is
        // inactive, leaving the next layer on top.
        sim.Tap({270, 100});
        app.Frames(3);
        (*it)->SetActive(false);
    }
    // Equality also rules out a tap reaching two layers, since that would add extra names to the
    // log.
    EXPECT_EQ(clicks, expected);
    // expected was itself derived from targets, so this pins its first entry to the alerts layer
    // by name.
    EXPECT_EQ(expected.front(), std::string(NavigatorsIds::RootAlerts) + "/Target");
}

}  // namespace
}  // namespace Navigation
