/*
 * Loads and unloads two small registered scenes through the service, as bound by its real
 * installer, and checks what callers see. Each scene builds one probe object that records the
 * marker its container offers, which shows whether extra bindings arrived. Loads are tasks, so a
 * test wraps each one with Start, runs app frames and then reads the outcome from a Load.
 */
#include "foundation/engine/scenes/ScenesService.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/ProjectContext.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/testing/TestApp.h"
#include "foundation/engine/scenes/ScenesServiceInstaller.h"

namespace Services::Scenes {
namespace {

struct Marker {
    std::string text;
};

// Remembers what its scene's container held for it when the scene was built.
class Probe final : public engine::Component {
public:
    // When no marker is bound the field keeps "none", which tells a scene without extra bindings
    // from one that has them.
    void Inject(engine::Injector& in) { in.TryResolveId(marker, "marker"); }
    Marker marker{"none"};
};

// The outcome of one followed task. Follow writes to it by reference, so it must outlive the task.
struct Load {
    engine::Task<> task;
    bool done = false;
    std::string error;
};

// Turns a failure into text, so a test can check it after running frames instead of awaiting. done
// is set on success and on failure alike, so error has to be read as well.
engine::Task<> Follow(engine::Task<> load, Load& state) {
    try {
        co_await std::move(load);
    } catch (const std::exception& e) {
        state.error = e.what();
    }
    state.done = true;
}

class ScenesServiceTest : public ::testing::Test {
protected:
    ScenesServiceTest() {
        // The builder runs later, when a scene is loaded, so it captures the name by value.
        for (const char* name : {"scenes-test-home", "scenes-test-game"})
            engine::SceneRegistry::Register(name, [name](engine::SceneBuildContext& context) {
                engine::GameObject* go = engine::GameObject::Create(std::string(name) + "-probe");
                context.container.InjectInto(*go->AddComponent<Probe>());
            });
        // The installer goes in before Start, and the service is resolved after it.
        project.AddInstaller<ScenesServiceInstaller>();
        project.Start();
        service = project.GetContainer()->Resolve<IScenesService>();
    }
    // The registry is reached through static calls and not owned by the fixture, so the names are
    // taken out again by hand.
    ~ScenesServiceTest() override {
        engine::SceneRegistry::Unregister("scenes-test-home");
        engine::SceneRegistry::Unregister("scenes-test-game");
    }

    void Start(Load& load, engine::Task<> task) { load.task = Follow(std::move(task), load); }

    // Members are destroyed in reverse order: the service and the project go before the app they
    // run in.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<IScenesService> service;
};

TEST_F(ScenesServiceTest, IsLoadedOnlyOnceTheLoadHasCompleted) {
    Load load;
    Start(load, service->LoadScene("scenes-test-home"));
    // No frame has run yet, so the load has been asked for but is not complete.
    EXPECT_FALSE(service->IsLoaded("scenes-test-home"));
    while (!load.done && engine::Time::FrameCount() < 10) app.Frame();
    ASSERT_TRUE(load.done);
    EXPECT_EQ(load.error, "");
    EXPECT_TRUE(service->IsLoaded("scenes-test-home"));
    EXPECT_EQ(engine::GameObject::Find("scenes-test-home-probe")->GetComponent<Probe>()->marker.text, "none")
        << "without extra bindings the scene has only its own";
}

TEST_F(ScenesServiceTest, ExtraBindingsReachTheSceneAndSingleLoadsReplaceScenes) {
    Load game;
    Start(game, service->LoadScene("scenes-test-game", engine::LoadSceneMode::Single));
    app.Frames(3);
    ASSERT_TRUE(game.done);

    Load home;
    // The id must match the one Probe asks for, or the marker would stay "none".
    ExtraBindings extra = [](engine::Container& c) { c.BindValue(Marker{"from caller"}).WithId("marker"); };
    Start(home, service->LoadScene("scenes-test-home", engine::LoadSceneMode::Single, extra));
    app.Frames(3);
    ASSERT_TRUE(home.done);
    EXPECT_TRUE(service->IsLoaded("scenes-test-home"));
    // The Single load of the second scene has pushed out the first.
    EXPECT_FALSE(service->IsLoaded("scenes-test-game"));
    EXPECT_EQ(engine::GameObject::Find("scenes-test-home-probe")->GetComponent<Probe>()->marker.text,
              "from caller");

    Load unload;
    Start(unload, service->UnloadScene("scenes-test-home"));
    app.Frames(2);
    ASSERT_TRUE(unload.done);
    EXPECT_FALSE(service->IsLoaded("scenes-test-home"));
}

// Covers two failures: one raised by the engine's loader for an unknown name, and one raised by
// the service itself.
TEST_F(ScenesServiceTest, FailuresReachTheAwaitingCaller) {
    Load unknown;
    Start(unknown, service->LoadScene("scenes-test-missing"));
    app.Frames(3);
    ASSERT_TRUE(unknown.done);
    EXPECT_NE(unknown.error.find("scenes-test-missing"), std::string::npos) << unknown.error;

    Load late;
    ExtraBindings lateBindings = [](engine::Container&) {};
    Start(late, service->LoadScene("scenes-test-home", engine::LoadSceneMode::Single, {}, ContainerMode::None,
                                   lateBindings));
    // No frame is needed: the service throws before its first await, so Follow has already caught
    // the error when Start returns.
    EXPECT_TRUE(late.done);
    EXPECT_NE(late.error.find("late extra bindings"), std::string::npos) << late.error;
}

}  // namespace
}  // namespace Services::Scenes
