/*
 * Drives the scene manager through a test App, one frame at a time, with small registered scenes
 * whose components and services leave traces in a shared journal. The fixture's Load helper queues
 * a load, checks that nothing completed at once, runs a frame and returns the scene or keeps the
 * error text. The tests compare journal order, lookups and active scene after loads, unloads and
 * failures. The teardown tests end the App inside their own body so that they can read what was
 * recorded while it went.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Di.h"
#include "engine/scenes/Scenes.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

struct Greeting {
    std::string text;
};

// Outlives each test, so the fixture and the teardown tests clear it before they start.
std::vector<std::string> journal;

// Without a Greeting binding the pointer stays null and Awake records "awake:-". An injection that
// came after Awake would leave the same trace, which is how the order is tested.
struct Greeter : Component {
    std::shared_ptr<Greeting> greeting;
    void Inject(Injector& in) override { in.TryResolve(greeting); }
    void Awake() override { journal.push_back("awake:" + (greeting ? greeting->text : std::string("-"))); }
    void OnDestroy() override { journal.push_back("destroy:" + GetGameObject()->GetName()); }
};

struct Ping {};

// A service made when its scene's container starts, which makes an object of its own then.
struct Beehive final : IInitializable {
    void Initialize() override { GameObject::Create("bee"); }
};

// Records when its scene's container goes.
struct Farewell final : IDisposable {
    std::string name;
    explicit Farewell(std::string name) : name(std::move(name)) {}
    void Dispose() override { journal.push_back("dispose:" + name); }
};

// Stores the outcome where a test can look at it after running a frame, since a test body cannot
// await. The out parameters are references held by the coroutine, so they must outlive it.
template <class T>
Task<> CaptureInto(Task<T> task, std::optional<T>& out, std::string& error) {
    try {
        out = co_await std::move(task);
    } catch (const std::exception& e) {
        error = e.what();
    }
}

// The variant for tasks without a value: done stays false when the task fails, and error holds the
// message.
Task<> CaptureInto(Task<> task, bool& done, std::string& error) {
    try {
        co_await std::move(task);
        done = true;
    } catch (const std::exception& e) {
        error = e.what();
    }
}

// Registers three scenes: "home" and "garden" build normally, and "broken" throws. The project
// container is started before any of them loads, so scene containers hang under it by default.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        SceneRegistry::Register("home", [](SceneBuildContext& b) {
            // Declared in the scene's container, so the declaration is meant to end with the
            // scene. The optional subscriber lets Fire run with nobody listening.
            b.container.DeclareSignal<Ping>().OptionalSubscriber();
            GameObject::Create("home-pet")->AddComponent<Greeter>();
        });
        SceneRegistry::Register("garden", [](SceneBuildContext& b) {
            GameObject::Create("garden-pot")->AddComponent<Greeter>();
            // NonLazy makes the container create the service at its start, while the garden is
            // still the active scene, so the bee lands there.
            b.container.Bind<IInitializable, Beehive>().To<Beehive>().AsSingle().NonLazy();
        });
        for (const char* name : {"home", "garden"}) {
            // Copied out of the registry because registering the same name again replaces the
            // stored builder; the new one calls this copy and then adds a Farewell.
            auto builder = *SceneRegistry::Find(name);
            SceneRegistry::Register(name, [builder, name = std::string(name)](SceneBuildContext& b) {
                builder(b);
                b.container.Bind<IDisposable>().FromInstance(std::make_shared<Farewell>(name)).NonLazy();
            });
        }
        SceneRegistry::Register("broken", [](SceneBuildContext&) {
            // Made before the throw, so a test can check that a failed load removes what was
            // already built.
            GameObject::Create("half-built");
            throw std::runtime_error("missing asset");
        });
        // The bus lives in the project container and is reached from scene containers through
        // their parent.
        project.GetContainer()->Install<SignalBusInstaller>();
        project.Start();
    }
    void TearDown() override {
        // The registry is static, so these names would otherwise stay registered for later tests.
        for (auto* n : {"home", "garden", "broken"}) SceneRegistry::Unregister(n);
    }

    Scene* Load(const std::string& name, LoadSceneMode mode, SceneManager::ExtraBindings extra = {},
                std::shared_ptr<Container> parent = nullptr) {
        // Empty means the load has not succeeded, which differs from a load that returned a null
        // scene.
        std::optional<Scene*> scene;
        std::string error;
        CaptureInto(SceneManager::Current().LoadSceneAsync(name, mode, std::move(extra), std::move(parent)), scene,
                    error)
            .Forget();
        EXPECT_FALSE(scene) << "loading waits for the frame's safe point";
        // One frame includes the Cleanup phase, where the queued request is carried out.
        t.Frame();
        lastError = error;
        return scene.value_or(nullptr);
    }

    testing::TestApp t;
    ProjectContext project;
    std::string lastError;
};

TEST_F(SceneManagerTest, ExtraBindingsReachTheSceneObjectsBeforeAwake) {
    auto extra = [](Container& c) { c.Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"hi"})); };
    Scene* home = Load("home", LoadSceneMode::Single, extra);
    ASSERT_NE(home, nullptr) << lastError;
    EXPECT_TRUE(SceneManager::Current().IsLoaded("home"));
    EXPECT_EQ(SceneManager::Current().GetActiveScene(), home);
    // A single entry with the bound text shows that the object was injected before it woke and
    // that it woke once.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake:hi"}));
    EXPECT_EQ(GameObject::Find("home-pet")->GetScene(), home);
}

TEST_F(SceneManagerTest, SingleLoadUnloadsOtherScenesAndCancelsTheirRoutines) {
    ASSERT_TRUE(Load("home", LoadSceneMode::Single));
    GameObject* pet = GameObject::Find("home-pet");
    GameObject* kept = GameObject::Create("kept");
    GameObject::DontDestroyOnLoad(kept);
    bool resumed = false, ended = false;
    // The flags are parameters rather than captures: a coroutine keeps its parameters in its
    // frame, while captures would live in the lambda object.
    auto routine = [](bool& resumed, bool& ended) -> Task<> {
        // Its destructor runs when the routine's locals go, so ended turns true even if the code
        // after the delay never runs.
        struct Mark {
            bool& ended;
            ~Mark() { ended = true; }
        } mark{ended};
        // Ten seconds is meant to outlast the few frames run here, so the routine can end only
        // through cancellation.
        co_await Delay(10.0f);
        resumed = true;
    };
    routine(resumed, ended).AttachTo(pet->LifetimeToken()).Forget();
    bool sceneCancelled = false;
    auto reg = pet->GetScene()->LifetimeToken().Register([&] { sceneCancelled = true; });

    Log::Capture capture;
    ASSERT_TRUE(Load("garden", LoadSceneMode::Single));
    t.Frames(3);
    EXPECT_TRUE(sceneCancelled);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(capture.Count("error"), 0) << "a cancelled routine ends quietly";
    EXPECT_FALSE(SceneManager::Current().IsLoaded("home"));
    EXPECT_EQ(GameObject::Find("home-pet"), nullptr);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "destroy:home-pet"), journal.end());
}

TEST_F(SceneManagerTest, UnknownOrBrokenScenesFailAndLeaveTheLoadedScenesAlone) {
    ASSERT_TRUE(Load("home", LoadSceneMode::Single));
    Log::Capture capture;
    // Both failing loads are Single, which would unload the home scene had they succeeded; the
    // failure has to come before that step.
    EXPECT_EQ(Load("nowhere", LoadSceneMode::Single), nullptr);
    EXPECT_NE(lastError.find("no scene named \"nowhere\""), std::string::npos) << lastError;
    EXPECT_EQ(Load("broken", LoadSceneMode::Single), nullptr);
    EXPECT_NE(lastError.find("missing asset"), std::string::npos) << lastError;
    EXPECT_TRUE(SceneManager::Current().IsLoaded("home"));
    EXPECT_NE(GameObject::Find("home-pet"), nullptr);
    EXPECT_EQ(GameObject::Find("half-built"), nullptr);
    EXPECT_EQ(SceneManager::Current().GetActiveScene()->GetName(), "home");
}

TEST_F(SceneManagerTest, AdditiveScenesUnloadOnTheirOwnAndTakeTheirSignalsWithThem) {
    ASSERT_TRUE(Load("home", LoadSceneMode::Single));
    ASSERT_TRUE(Load("garden", LoadSceneMode::Additive));
    EXPECT_TRUE(SceneManager::Current().IsLoaded("home"));
    EXPECT_TRUE(SceneManager::Current().IsLoaded("garden"));
    EXPECT_EQ(SceneManager::Current().GetActiveScene()->GetName(), "home");
    EXPECT_EQ(GameObject::Find("bee")->GetScene(), SceneManager::Current().GetScene("garden"))
        << "what the garden's services make as it starts is the garden's";

    // The home container has no bus of its own, so Resolve finds the project's, the same one that
    // is asked again at the end of the test.
    auto homeContainer = SceneManager::Current().GetSceneContainer(SceneManager::Current().GetScene("home"));
    auto bus = homeContainer->Resolve<SignalBus>();
    EXPECT_NO_THROW(bus->Fire<Ping>());

    bool done = false;
    std::string error;
    CaptureInto(SceneManager::Current().UnloadSceneAsync("garden"), done, error).Forget();
    t.Frame();
    EXPECT_TRUE(done) << error;
    EXPECT_FALSE(SceneManager::Current().IsLoaded("garden"));
    EXPECT_TRUE(SceneManager::Current().IsLoaded("home"));
    EXPECT_EQ(GameObject::Find("bee"), nullptr) << "and goes with it";

    // A single load unloads the home scene, and its Ping declaration should go with it; firing on
    // the project's bus then throws because the signal is undeclared.
    Load("garden", LoadSceneMode::Single);
    EXPECT_THROW(project.GetContainer()->Resolve<SignalBus>()->Fire<Ping>(), SignalError)
        << "the home scene's signal went with it";
}

// The garden hangs under the home's container; however the home goes, the garden goes first.
TEST_F(SceneManagerTest, AChildSceneGoesBeforeTheSceneItsContainerHangsUnder) {
    // Keeps the two scenes' own traces and drops the rest, such as the awake entries.
    auto events = [] {
        std::vector<std::string> seen;
        for (auto& e : journal)
            if (e.starts_with("dispose:") || e == "destroy:home-pet" || e == "destroy:garden-pot") seen.push_back(e);
        return seen;
    };
    // Within each scene the objects are destroyed before the container is disposed, and the garden
    // finishes both steps before the home begins.
    const std::vector<std::string> childFirst{"destroy:garden-pot", "dispose:garden", "destroy:home-pet",
                                              "dispose:home"};
    // Both routes end in Unload for the home scene: one by request, the other as a single load
    // clears out the remaining scenes.
    for (const char* how : {"unload", "single load"}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(Load("home", LoadSceneMode::Single));
        auto& manager = SceneManager::Current();
        ASSERT_TRUE(Load("garden", LoadSceneMode::Additive, {}, manager.GetSceneContainer(manager.GetScene("home"))));
        // Drops what the two loads wrote, so only the departure is compared.
        journal.clear();
        if (std::string(how) == "unload") {
            bool done = false;
            std::string error;
            CaptureInto(manager.UnloadSceneAsync("home"), done, error).Forget();
            t.Frame();
            EXPECT_TRUE(done) << error;
        } else {
            // An empty scene, so that the replacement adds no traces of its own.
            SceneRegistry::Register("shop", [](SceneBuildContext&) {});
            ASSERT_TRUE(Load("shop", LoadSceneMode::Single)) << lastError;
            SceneRegistry::Unregister("shop");
        }
        EXPECT_EQ(events(), childFirst);
        EXPECT_FALSE(manager.IsLoaded("garden"));
        EXPECT_FALSE(manager.IsLoaded("home"));
    }
}

// A plain test instead of the fixture, because the App must end at the inner block's closing
// brace, before the journal is checked.
TEST(SceneManagerTeardownTest, DisposesAChildSceneBeforeItsParent) {
    journal.clear();
    SceneRegistry::Register("home", [](SceneBuildContext& b) {
        b.container.Bind<IDisposable>().FromInstance(std::make_shared<Farewell>("home")).NonLazy();
    });
    SceneRegistry::Register("garden", [](SceneBuildContext& b) {
        b.container.Bind<IDisposable>().FromInstance(std::make_shared<Farewell>("garden")).NonLazy();
    });
    {
        testing::TestApp t;
        ProjectContext project;
        project.Start();
        auto& manager = SceneManager::Current();
        manager.LoadSceneAsync("home").Forget();
        t.Frame();
        // Loaded after the home: disposing in load order would take the home first.
        manager.LoadSceneAsync("garden", LoadSceneMode::Additive, {}, manager.GetSceneContainer(manager.GetScene("home")))
            .Forget();
        t.Frame();
        ASSERT_TRUE(manager.IsLoaded("garden"));
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose:garden", "dispose:home"}));
    SceneRegistry::Unregister("home");
    SceneRegistry::Unregister("garden");
}

// An object that asks about scenes as it goes (a screen unloading the scene it showed) must hear they are
// gone when the App ends, not read the scenes being destroyed under it.
struct SceneAsker : Component {
    void OnDestroy() override {
        auto& manager = SceneManager::Current();
        // Yields exactly "asked:gone" when both lookups come back empty, by name through IsLoaded
        // and by scene through GetSceneContainer.
        journal.push_back(std::string("asked:") + (manager.IsLoaded("home") ? "loaded" : "gone") +
                          (manager.GetSceneContainer(GetGameObject()->GetScene()) ? "+container" : ""));
    }
};

TEST(SceneManagerTeardownTest, ObjectsGoingWithTheAppSeeNoScenes) {
    journal.clear();
    SceneRegistry::Register("home", [](SceneBuildContext&) { GameObject::Create("asker")->AddComponent<SceneAsker>(); });
    {
        testing::TestApp t;
        ProjectContext project;
        project.Start();
        SceneManager::Current().LoadSceneAsync("home").Forget();
        t.Frame();
        // Confirms the scene was there before teardown; otherwise the "gone" answer below would
        // prove nothing.
        ASSERT_TRUE(SceneManager::Current().IsLoaded("home"));
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"asked:gone"}));
    SceneRegistry::Unregister("home");
}

}  // namespace
}  // namespace engine
