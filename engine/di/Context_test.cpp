#include "engine/di/Context.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/di/ObjectContext.h"
#include "engine/di/ObjectInjection.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/testing/TestApp.h"

namespace {

using engine::Container;
using engine::Injector;
using ::testing::ElementsAre;

struct Journal {
    std::vector<std::string> lines;
};

struct Logged {
    std::shared_ptr<Journal> journal;
    void Note(const std::string& what, const char* who) { journal->lines.push_back(what + " " + who); }
};

struct C : Logged, engine::IInitializable, engine::ITickable, engine::ILateDisposable {
    void Inject(Injector& in) {
        in.Resolve(journal);
        Note("inject", "C");
    }
    void Initialize() override { Note("init", "C"); }
    void Tick() override { Note("tick", "C"); }
    void LateDispose() override { Note("late-dispose", "C"); }
};

struct A : Logged,
           engine::IInitializable,
           engine::ITickable,
           engine::ILateTickable,
           engine::IDisposable,
           engine::ILateDisposable {
    std::shared_ptr<C> c;
    void Inject(Injector& in) {
        in.Resolve(journal);
        in.Resolve(c);  // creates C before A is done, though C is bound later
        Note("inject", "A");
    }
    void Initialize() override { Note("init", "A"); }
    void Tick() override { Note("tick", "A"); }
    void LateTick() override { Note("late-tick", "A"); }
    void Dispose() override { Note("dispose", "A"); }
    void LateDispose() override { Note("late-dispose", "A"); }
};

struct B : Logged, engine::IInitializable, engine::IFixedTickable, engine::IDisposable {
    void Inject(Injector& in) {
        in.Resolve(journal);
        Note("inject", "B");
    }
    void Initialize() override { Note("init", "B"); }
    void FixedTick() override { Note("fixed", "B"); }
    void Dispose() override { Note("dispose", "B"); }
};

struct ServicesInstaller : engine::Installer {
    void InstallBindings(Container& c) override {
        c.BindSelf<A>().AsSingle();
        c.BindSelf<B>().AsSingle();
        c.BindSelf<C>().AsSingle();
    }
};

TEST(ContainerLifecycle, EveryPhaseRunsInBindingOrder) {
    auto journal = std::make_shared<Journal>();
    {
        engine::ProjectContext project;
        project.GetContainer()->Bind<Journal>().FromInstance(journal);
        project.AddInstaller<ServicesInstaller>();
        project.Start();
        EXPECT_THAT(journal->lines,
                    ElementsAre("inject C", "inject A", "inject B", "init A", "init B", "init C"));
        journal->lines.clear();
        project.FixedTick();
        project.Tick();
        project.LateTick();
        project.Tick();
        EXPECT_THAT(journal->lines,
                    ElementsAre("fixed B", "tick A", "tick C", "late-tick A", "tick A", "tick C"));
        journal->lines.clear();
    }  // the context disposes its container
    EXPECT_THAT(journal->lines, ElementsAre("dispose A", "dispose B", "late-dispose A", "late-dispose C"));
}

struct Counted {
    static inline int made = 0;
    Counted() { ++made; }
};
struct Counted2 : Counted {};

TEST(ContainerLifecycle, NonLazyIsCreatedAtStartAndLazyIsNot) {
    Counted::made = 0;
    auto c = std::make_shared<Container>();
    c->BindSelf<Counted>().AsSingle();
    c->BindSelf<Counted2>().AsSingle().NonLazy();
    EXPECT_EQ(Counted::made, 0);
    c->Start();
    EXPECT_EQ(Counted::made, 1);
    c->Resolve<Counted2>();
    EXPECT_EQ(Counted::made, 1) << "the non-lazy single was created once";
    c->Resolve<Counted>();
    EXPECT_EQ(Counted::made, 2);
}

struct Throws : engine::IInitializable, engine::ITickable {
    void Initialize() override { throw std::runtime_error("boom in init"); }
    void Tick() override { throw std::runtime_error("boom in tick"); }
};
struct Fine : engine::IInitializable, engine::ITickable {
    int inits = 0;
    int ticks = 0;
    void Initialize() override { ++inits; }
    void Tick() override { ++ticks; }
};

TEST(ContainerLifecycle, FailingHookIsLoggedAndTheRestStillRun) {
    engine::Log::Capture capture;
    auto c = std::make_shared<Container>();
    c->BindSelf<Throws>().AsSingle();
    c->BindSelf<Fine>().AsSingle();
    c->Start();
    c->Tick();
    auto fine = c->Resolve<Fine>();
    EXPECT_EQ(fine->inits, 1);
    EXPECT_EQ(fine->ticks, 1);
    EXPECT_TRUE(capture.Contains("boom in init"));
    EXPECT_TRUE(capture.Contains("boom in tick"));
    EXPECT_TRUE(capture.Contains("Throws.Tick"));
}

TEST(ContainerLifecycle, OneObjectUnderTwoBindingsGetsEachHookOnce) {
    auto c = std::make_shared<Container>();
    auto fine = std::make_shared<Fine>();
    c->Bind<engine::IInitializable>().FromInstance(fine);
    c->Bind<Fine>().FromInstance(fine);
    c->Start();
    c->Tick();
    EXPECT_EQ(fine->inits, 1);
    EXPECT_EQ(fine->ticks, 1);
}

// Ticks record themselves; one of them can dispose the container or build a lazy sub-container mid-tick.
struct Recorder : engine::ITickable {
    std::shared_ptr<Journal> journal;
    std::weak_ptr<Container> container;
    std::string name;
    bool disposeContainer = false;
    bool resolveSub = false;
    void Inject(Injector& in) {
        in.Resolve(journal);
        in.Resolve(container);
    }
    void Tick() override {
        journal->lines.push_back(name);
        if (disposeContainer) container.lock()->Dispose();
        if (resolveSub) container.lock()->Resolve<Fine>();
    }
};
struct First : Recorder {};
struct Second : Recorder {};

TEST(ContainerLifecycle, ChangingTheListsDuringATickIsSafe) {
    auto journal = std::make_shared<Journal>();
    auto c = std::make_shared<Container>();
    c->Bind<Journal>().FromInstance(journal);
    c->BindSelf<First>().AsSingle();
    c->BindSelf<Second>().AsSingle();
    c->Bind<Fine>().FromSubContainerResolve([](Container& sub) { sub.BindSelf<Fine>().AsSingle(); });
    c->Start();
    auto first = c->Resolve<First>();
    first->name = "first";
    c->Resolve<Second>()->name = "second";

    first->resolveSub = true;  // its kernel joins the list now, so it ticks from the next Tick on
    c->Tick();
    auto fine = c->Resolve<Fine>();
    EXPECT_EQ(fine->inits, 1);
    EXPECT_EQ(fine->ticks, 0);
    c->Tick();
    EXPECT_EQ(fine->ticks, 1);

    first->resolveSub = false;
    first->disposeContainer = true;
    journal->lines.clear();
    c->Tick();
    EXPECT_THAT(journal->lines, ElementsAre("first"));
    EXPECT_TRUE(c->IsDisposed());
    c->Tick();  // a disposed container ticks nothing
    EXPECT_EQ(journal->lines.size(), 1u);
}

struct HoldsItsContainer {
    std::shared_ptr<Container> container;  // a cycle; Dispose is what breaks it
    void Inject(Injector& in) { in.Resolve(container); }
};

TEST(ContainerLifecycle, DisposeReleasesEverythingAndEndsResolution) {
    auto c = std::make_shared<Container>();
    c->BindSelf<HoldsItsContainer>().AsSingle().NonLazy();
    c->BindSelf<Fine>().AsSingle();
    c->Start();
    std::weak_ptr<Fine> fine = c->Resolve<Fine>();
    std::weak_ptr<Container> watch = c;
    c->Dispose();
    EXPECT_TRUE(fine.expired());
    EXPECT_THROW(c->Resolve<Fine>(), engine::DiError);
    c.reset();
    EXPECT_TRUE(watch.expired());
}

struct InSub : Logged,
               engine::IInitializable,
               engine::ITickable,
               engine::IDisposable,
               engine::ILateDisposable {
    void Inject(Injector& in) { in.Resolve(journal); }
    void Initialize() override { Note("init", "sub"); }
    void Tick() override { Note("tick", "sub"); }
    void Dispose() override { Note("dispose", "sub"); }
    void LateDispose() override { Note("late-dispose", "sub"); }
};

TEST(ContainerLifecycle, SubContainerResolveJoinsTheParentLifecycleAtItsPlace) {
    auto journal = std::make_shared<Journal>();
    auto c = std::make_shared<Container>();
    c->Bind<Journal>().FromInstance(journal);
    c->BindSelf<B>().AsSingle();
    c->Bind<engine::IInitializable>()
        .FromSubContainerResolve(
            [](Container& sub) { sub.Bind<InSub, engine::IInitializable>().To<InSub>().AsSingle(); })
        .NonLazy();
    c->BindSelf<C>().AsSingle();
    c->Start();
    c->Tick();
    c->Dispose();
    EXPECT_THAT(journal->lines,
                ElementsAre("inject B", "inject C", "init B", "init sub", "init C", "tick sub", "tick C",
                            "dispose B", "dispose sub", "late-dispose sub", "late-dispose C"));
}

struct Appends : engine::Installer {
    std::string letter;
    void Inject(Injector& in) { in.Resolve(letter); }
    void InstallBindings(Container& c) override {
        auto before = c.ResolveAll<std::string>("order");
        c.BindValue<std::string>((before.empty() ? "" : *before.back()) + letter).WithId("order");
    }
};

TEST(Contexts, InstallersRunInOrderAndScenesParentToTheProject) {
    engine::ProjectContext project;
    EXPECT_EQ(engine::ProjectContext::TryCurrent(), &project);
    EXPECT_THROW(engine::ProjectContext second, engine::DiError);
    project.GetContainer()->BindValue<int>(7);
    project.Start();

    engine::SceneContext scene;
    scene.AddInstaller<Appends>(std::string("a"));
    scene.AddInstaller(std::make_shared<Appends>());  // injected at install time: letter from the parent
    project.GetContainer()->BindValue<std::string>("b");
    scene.AddInstaller<Appends>(std::string("c"));
    scene.Start();
    // Each installer reads what the one before it bound; ResolveAll shows the three in order.
    auto all = scene.GetContainer()->ResolveAll<std::string>("order");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(*all[0], "a");
    EXPECT_EQ(*all[1], "ab");
    EXPECT_EQ(*all[2], "abc");
    EXPECT_EQ(*scene.GetContainer()->Resolve<int>(), 7);
    EXPECT_THROW(scene.AddInstaller<Appends>(), engine::DiError);

    engine::ObjectContext object(scene.GetContainer());
    EXPECT_EQ(object.GetContainer()->GetParent(), scene.GetContainer().get());
    EXPECT_THROW(engine::ObjectContext(nullptr), engine::DiError);
}

TEST(Contexts, SceneNeedsAParentOrAProject) {
    ASSERT_EQ(engine::ProjectContext::TryCurrent(), nullptr);
    EXPECT_THROW(engine::SceneContext(), engine::DiError);
    auto parent = std::make_shared<Container>();
    engine::SceneContext scene(parent);
    EXPECT_EQ(scene.GetContainer()->GetParent(), parent.get());
}

}  // namespace

namespace {

struct FrameCounter : engine::ITickable, engine::ILateTickable, engine::IFixedTickable {
    int ticks = 0, late = 0, fixed = 0;
    void Tick() override { ++ticks; }
    void LateTick() override { ++late; }
    void FixedTick() override { ++fixed; }
};

TEST(ContextFrameLoop, AStartedContextTicksFromTheAppUntilDisposed) {
    engine::testing::TestApp t;
    auto counter = std::make_shared<FrameCounter>();
    {
        engine::ProjectContext project;
        project.GetContainer()->Bind<FrameCounter>().FromInstance(counter);
        project.Start();
        t.Frames(3, 0.02f);
        EXPECT_EQ(counter->ticks, 3);
        EXPECT_EQ(counter->late, 3);
        EXPECT_EQ(counter->fixed, 3);
    }
    t.Frames(2, 0.02f);
    EXPECT_EQ(counter->ticks, 3) << "a disposed context leaves the frame loop";
}

}  // namespace

namespace {

struct Greeting {
    std::string text;
};

struct Greeter : engine::Component {
    std::shared_ptr<Greeting> greeting;
    std::string seenInAwake;
    void Inject(engine::Injector& in) override { in.Resolve(greeting); }
    void Awake() override { seenInAwake = greeting ? greeting->text : "(not injected)"; }
};

TEST(ObjectInjection, PrefabComponentsAreInjectedBeforeAwakeInChildrenToo) {
    engine::testing::TestApp t;
    auto c = std::make_shared<engine::Container>();
    c->Bind<Greeting>().FromInstance(std::make_shared<Greeting>(Greeting{"hello"}));
    engine::Prefab prefab{"greeters", [](engine::Transform* parent) {
                              auto* root = engine::GameObject::Create("root", parent);
                              root->AddComponent<Greeter>();
                              auto* child = engine::GameObject::Create("child", root->GetTransform(), false);
                              child->AddComponent<Greeter>();
                              return root;
                          }};
    auto* root = engine::InstantiatePrefab(*c, prefab);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Greeter>()->seenInAwake, "hello");
    auto* child = root->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_NE(child->GetComponent<Greeter>()->greeting, nullptr) << "inactive children are injected too";
    auto* made = engine::NewGameObjectWith<Greeter>(*c, "made");
    EXPECT_EQ(made->seenInAwake, "hello");
}

}  // namespace
