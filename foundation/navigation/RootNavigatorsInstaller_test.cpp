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
#include "engine/ui/Canvas.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"

namespace Navigation {
namespace {

using MainScreen = Testing::TestScreen<StackScreen, "Navigation.Testing.MainScreen">;
using LoaderAlert = Testing::TestScreen<QueueScreen, "Navigation.Testing.LoaderAlert">;

engine::Task<> Load(std::string name, bool& done) {
    co_await engine::SceneManager::Current().LoadSceneAsync(std::move(name));
    done = true;
}

TEST(RootNavigatorsInstallerTest, BindsTheRootNavigatorsOnCanvasesWhoseScreensSurviveSceneLoads) {
    engine::testing::TestApp app;
    engine::ProjectContext project;
    RootNavigatorsSettings settings;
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
    EXPECT_EQ(layout->GetScene(), &engine::World::Current().GetPersistentScene());
    std::vector<std::string> order;
    std::vector<int> sortingOrders;
    for (int i = 0; i < layout->GetTransform()->GetChildCount(); ++i) {
        engine::GameObject* layer = layout->GetTransform()->GetChild(i)->GetGameObject();
        order.push_back(layer->GetName());
        auto* canvas = layer->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->IsRootCanvas());
        sortingOrders.push_back(canvas->GetSortingOrder());
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{NavigatorsIds::RootScreens, NavigatorsIds::RootModals,
                                        NavigatorsIds::RootGameNotifications, NavigatorsIds::RootAlerts}));
    EXPECT_EQ(sortingOrders, (std::vector<int>{10, 20, 30, 40})) << "drawn and hit in that order";

    engine::Ref<StackScreen> main(screens->Push<MainScreen>());
    engine::Ref<QueueScreen> loader(alerts->Enqueue<LoaderAlert>());
    EXPECT_EQ(main->GetTransform()->GetParent(), layout->GetTransform()->Find(NavigatorsIds::RootScreens));

    engine::SceneRegistry::Register("nav-test-home", [](engine::SceneBuildContext&) {});
    bool loaded = false;
    Load("nav-test-home", loaded).Forget();
    app.Frames(2);
    engine::SceneRegistry::Unregister("nav-test-home");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(main);
    EXPECT_TRUE(loader);
    EXPECT_EQ(screens->GetCurrent(), main.Get());
    EXPECT_EQ(alerts->GetCurrent(), loader.Get());
}

}  // namespace
}  // namespace Navigation
