/*
 * Checks the registry in two ways: with a tutored screen pushed through a stack navigator, and
 * with a scene's installers run directly on containers. Rig registers one installer, which logs
 * its run and, while the gate is open, binds Manager; Manager logs into the same list, so a single
 * sequence shows install, start and teardown. The tests run some frames after a push or pop,
 * giving the hosted container time to start and the popped screen time to be destroyed.
 */
#include "foundation/app/tutorial/TutorialInstallers.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/testing/NavigatorTestBed.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"

namespace Services::Tutorial {
namespace {

using Navigation::NavigatorsIds;
using Navigation::StackScreen;
using Screen = Navigation::Testing::TestScreen<StackScreen, "Navigation.Testing.TutoredScreen">;
using Plain = Navigation::Testing::TestScreen<StackScreen, "Navigation.Testing.PlainScreen">;

// A tutorial manager that writes its lifecycle into a shared log.
class Manager final : public engine::IInitializable, public engine::ITickable, public engine::IDisposable {
public:
    // The log comes from the tutorial's own container, where the installer binds it just before
    // Manager.
    void Inject(engine::Injector& in) { in.Resolve(_log); }
    void Initialize() override { _log->push_back("initialize"); }
    void Tick() override { ++ticks; }
    void Dispose() override { _log->push_back("dispose"); }
    int ticks = 0;

private:
    std::shared_ptr<std::vector<std::string>> _log;
};

struct Rig {
    Navigation::Testing::NavigatorTestBed bed;
    std::shared_ptr<TutorialInstallers> tutorials = std::make_shared<TutorialInstallers>();
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Navigation::StackNavigator> navigator;
    // Read each time the installer runs, so a change affects the next instance pushed, not a
    // screen that is already up.
    bool gateOpen = true;

    Rig() {
        // Bound before the bed starts, so the registry can be found by the time screens are
        // created.
        bed.Container().Bind<TutorialInstallers>().FromInstance(tutorials);
        // Both poolable: a tutored screen must be made anew anyway.
        bed.AddStack(NavigatorsIds::RootScreens,
                     {Navigation::Testing::TestScreenTemplate<Screen>("Tutored", true),
                      Navigation::Testing::TestScreenTemplate<Plain>("Plain", true)});
        // The lambda keeps a pointer to this Rig, which therefore must not be copied or moved
        // while the installer can still run.
        tutorials->AddForScreen(std::string(Screen::TypeName.fullName),
                                [this](engine::Container& container, engine::GameObject* root) {
                                    log->push_back("install on " + (root ? root->GetName() : std::string("none")));
                                    // The run is logged before the gate is read, so a closed gate
                                    // still leaves a trace of the visit.
                                    if (!gateOpen) return;
                                    container.Bind<std::vector<std::string>>().FromInstance(log);
                                    container.Bind<Manager>().AsSingle().NonLazy();
                                });
        bed.Start();
        navigator = bed.Stack(NavigatorsIds::RootScreens);
    }
};

TEST(TutorialInstallersTest, AScreensTutorialLivesWithEachNewInstanceAndReadsItsGateEveryVisit) {
    Rig rig;
    auto* first = rig.navigator->Push<Screen>();
    // The template was added as poolable, so a false here comes from the registered tutorial.
    EXPECT_FALSE(first->IsPoolable()) << "a tutored screen is never pooled";
    rig.bed.app.Frames(3);
    EXPECT_EQ(*rig.log, (std::vector<std::string>{"install on Tutored", "initialize"}));

    rig.navigator->Pop();
    // Long enough for the popped screen to be destroyed, whose host component then disposes the
    // container.
    rig.bed.app.Frames(60);
    EXPECT_EQ(rig.log->back(), "dispose") << "torn down with its screen";

    rig.gateOpen = false;
    rig.navigator->Push<Screen>();
    rig.bed.app.Frames(3);
    // As the last entry it shows two things: the installer ran again for the new instance, and no
    // Manager was initialized after it.
    EXPECT_EQ(rig.log->back(), "install on Tutored") << "the closed gate binds nothing, so nothing starts";

    // Screens without a tutorial keep their pooling.
    auto* plain = rig.navigator->Push<Plain>();
    EXPECT_TRUE(plain->IsPoolable());
}

TEST(TutorialInstallersTest, AScenesTutorialsBindIntoItsContainerAndAFailingOneLeavesTheOthers) {
    TutorialInstallers tutorials;
    std::vector<std::string> ran;
    // Registered first on purpose: the second installer's entry shows that the loop went on past
    // the exception.
    tutorials.AddForScene("Home", [](engine::Container&, engine::GameObject*) { throw std::runtime_error("broken"); });
    tutorials.AddForScene("Home", [&ran](engine::Container& container, engine::GameObject* root) {
        ran.push_back(root ? "root" : "scene");
        container.BindValue<int>(7);
    });
    auto project = std::make_shared<engine::Container>();
    // The registry is copied along with its installers, and the copied lambda still writes to the
    // local list.
    project->Bind<TutorialInstallers>().FromInstance(std::make_shared<TutorialInstallers>(tutorials));
    // The registry is bound on the parent only, so RunForScene has to reach it through the child.
    auto scene = project->CreateSubContainer();
    TutorialInstallers::RunForScene("Elsewhere", *scene);
    EXPECT_TRUE(ran.empty());
    TutorialInstallers::RunForScene("Home", *scene);
    EXPECT_EQ(ran, std::vector<std::string>{"scene"});
    // The value is resolved from the scene's container, showing that the installer bound into it
    // directly, without a container of its own.
    EXPECT_EQ(*scene->Resolve<int>(), 7);
}

}  // namespace
}  // namespace Services::Tutorial
