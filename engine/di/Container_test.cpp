/*
 * Exercises the container through its public calls: scopes, field injection, ids and conditions,
 * error messages, parent and child lookup, installers and the run-time tick list. Small interfaces
 * and structs with an Inject method stand in for services, and a tickable that writes to a shared
 * log makes call order visible. Expected errors go through ExpectDiError, which looks for pieces
 * of the message, so a namespace prefix before a type name does not matter. Each test builds its
 * own containers, so no bindings carry over from one to the next.
 */
#include "engine/di/Container.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Container;
using engine::DiError;
using engine::Injector;
using ::testing::HasSubstr;

struct IFoo {
    virtual ~IFoo() = default;
    virtual int Value() const = 0;
};
struct IBar {
    virtual ~IBar() = default;
    virtual int Other() const = 0;
};
// Two bases so that the IBar subobject sits at a different address than the IFoo one.
struct Foo : IFoo, IBar {
    int value = 1;
    int Value() const override { return value; }
    // Ten times Value, so a call that lands on the wrong base shows up in the number.
    int Other() const override { return value * 10; }
};
struct Foo2 : IFoo {
    int Value() const override { return 2; }
};

// Requires the call to throw DiError with every given piece in its message. Another exception type
// passes through and fails the test in the framework.
template <class T>
void ExpectDiError(T&& call, const std::vector<std::string>& parts) {
    try {
        call();
        // ADD_FAILURE records the failure without throwing, so the caller goes on to its next
        // case.
        ADD_FAILURE() << "expected DiError";
    } catch (const DiError& e) {
        for (const auto& p : parts) EXPECT_THAT(e.what(), HasSubstr(p));
    }
}

TEST(TypeNames, SpellsTheType) {
    EXPECT_EQ(engine::TypeName<int>(), "int");
    // Only pieces are compared, because the full spelling of a vector type differs between
    // standard libraries.
    EXPECT_THAT(std::string(engine::TypeName<std::vector<IFoo>>()), HasSubstr("std::vector<"));
    EXPECT_THAT(std::string(engine::TypeName<std::vector<IFoo>>()), HasSubstr("IFoo>"));
    EXPECT_FALSE(engine::TypeIdOf<IFoo>() == engine::TypeIdOf<IBar>());
    // Top-level const is dropped, so both forms give the same lookup key.
    EXPECT_TRUE(engine::TypeIdOf<const IFoo>() == engine::TypeIdOf<IFoo>());
}

TEST(ContainerScope, SingleIsSharedAcrossContractsAndCastsCorrectly) {
    auto c = std::make_shared<Container>();
    // One object answers three contracts. A write through Foo must therefore be visible through
    // IFoo and IBar: value 7 reads as 7 and as 7 * 10 = 70.
    c->Bind<IFoo, IBar, Foo>().To<Foo>().AsSingle();
    auto foo = c->Resolve<Foo>();
    foo->value = 7;
    EXPECT_EQ(c->Resolve<IFoo>()->Value(), 7);
    EXPECT_EQ(c->Resolve<IBar>()->Other(), 70);
    // Compared after casting back to Foo, since the IBar subobject has an address of its own.
    EXPECT_EQ(static_cast<Foo*>(c->Resolve<IBar>().get()), foo.get());
    EXPECT_EQ(static_cast<Foo*>(c->Resolve<IFoo>().get()), foo.get());
}

TEST(ContainerScope, TransientMakesOnePerResolveAndIsTheDefault) {
    auto c = std::make_shared<Container>();
    c->Bind<IFoo>().To<Foo>().AsTransient();
    // No scope is named here, so this line covers the default.
    c->BindSelf<Foo2>();
    // Both temporaries live until the comparison ends, so the second object cannot reuse the
    // address of the first.
    EXPECT_NE(c->Resolve<IFoo>(), c->Resolve<IFoo>());
    EXPECT_NE(c->Resolve<Foo2>(), c->Resolve<Foo2>());
}

TEST(ContainerScope, FromMethodRunsPerResolveUnlessSingle) {
    auto c = std::make_shared<Container>();
    int calls = 0;
    c->BindValue<int>(5);
    // The method receives an Injector and can resolve its own needs; the bound 5 ends up in value.
    c->Bind<IFoo>().FromMethod([&](Injector& in) {
        ++calls;
        auto f = std::make_shared<Foo>();
        f->value = *in.Resolve<int>();
        return f;
    });
    c->Bind<IBar>()
        .FromMethod([&](Injector&) {
            ++calls;
            return std::make_shared<Foo>();
        })
        .AsSingle();
    EXPECT_EQ(c->Resolve<IFoo>()->Value(), 5);
    c->Resolve<IFoo>();
    c->Resolve<IBar>();
    c->Resolve<IBar>();
    // Two resolves of the transient IFoo run the method twice, and two of the single IBar run it
    // once: 2 + 1 = 3.
    EXPECT_EQ(calls, 3);
}

// A consumer declaring every field kind, to check how each is filled.
struct Consumer {
    std::shared_ptr<IFoo> foo;
    std::weak_ptr<IFoo> weakFoo;
    std::vector<std::shared_ptr<IFoo>> all;
    std::shared_ptr<IFoo> camera;
    std::shared_ptr<IBar> optionalBar;
    int timeout = 3;
    std::string name;
    void Inject(Injector& in) {
        in.Resolve(foo);
        in.Resolve(weakFoo);
        in.Resolve(all);
        in.ResolveId(camera, "GameplayCamera");
        // The Try calls leave the field as it was when nothing matches, which is how timeout keeps
        // its 3.
        in.TryResolve(optionalBar);
        in.TryResolveId(timeout, "TIMEOUT");
        in.Resolve(name);
    }
};

TEST(ContainerResolve, FillsEveryFieldKind) {
    auto c = std::make_shared<Container>();
    c->Bind<IFoo>().To<Foo>().AsSingle();
    c->Bind<IFoo>().To<Foo2>().AsSingle().WithId("GameplayCamera");
    c->BindValue<std::string>("pet");
    auto consumer = c->Instantiate<Consumer>();
    EXPECT_EQ(consumer->foo->Value(), 1);
    // Holds because IFoo is single; a transient binding would give the two fields different
    // objects.
    EXPECT_EQ(consumer->weakFoo.lock(), consumer->foo);
    ASSERT_EQ(consumer->all.size(), 1u);  // ids keep bindings apart, ResolveAll included
    EXPECT_EQ(consumer->camera->Value(), 2);
    EXPECT_EQ(consumer->optionalBar, nullptr);
    EXPECT_EQ(consumer->timeout, 3);  // untouched default
    EXPECT_EQ(consumer->name, "pet");

    // Bindings added later serve the next Instantiate, so the same struct now gets both of its
    // optional fields filled.
    c->BindValue<int>(9).WithId("TIMEOUT");
    c->Bind<IBar>().To<Foo>();
    auto second = c->Instantiate<Consumer>();
    EXPECT_EQ(second->timeout, 9);
    EXPECT_NE(second->optionalBar, nullptr);
}

TEST(ContainerResolve, IdsSelectTheirBinding) {
    auto c = std::make_shared<Container>();
    // The binding without an id is a choice of its own: it answers the empty id and is no fallback
    // for "C" below.
    c->BindValue<int>(0);
    c->BindValue<int>(1).WithId("A");
    c->BindValue<int>(2).WithId("B");
    struct Case {
        std::string id;
        int expected;
    };
    for (const Case& k : std::vector<Case>{{"", 0}, {"A", 1}, {"B", 2}}) {
        EXPECT_EQ(*c->Resolve<int>(k.id), k.expected) << k.id;
        EXPECT_TRUE(c->HasBinding<int>(k.id));
    }
    EXPECT_FALSE(c->HasBinding<int>("C"));
    EXPECT_EQ(c->TryResolve<int>("C"), nullptr);
}

struct NeedsMultiplier {
    float multiplier = 0;
    void Inject(Injector& in) { in.ResolveId(multiplier, "Multiplier"); }
};
// Inherits the field, but the requester is the instantiated type, so a condition on the base type
// does not apply to it.
struct OtherNeedsMultiplier : NeedsMultiplier {
    void Inject(Injector& in) { NeedsMultiplier::Inject(in); }
};
struct ThirdNeedsMultiplier : NeedsMultiplier {
    void Inject(Injector& in) { NeedsMultiplier::Inject(in); }
};

// The general binding is added last to show that rank decides and not order. For NeedsMultiplier
// both the 2 and the 1 match, and the conditional one wins.
TEST(ContainerResolve, WhenInjectedIntoMatchesTheExactRequester) {
    auto c = std::make_shared<Container>();
    c->BindValue<float>(2.f).WithId("Multiplier").WhenInjectedInto<NeedsMultiplier>();
    c->BindValue<float>(3.f).WithId("Multiplier").WhenInjectedInto<OtherNeedsMultiplier>();
    c->BindValue<float>(1.f).WithId("Multiplier");
    EXPECT_EQ(c->Instantiate<NeedsMultiplier>()->multiplier, 2.f);
    EXPECT_EQ(c->Instantiate<OtherNeedsMultiplier>()->multiplier, 3.f);
    EXPECT_EQ(c->Instantiate<ThirdNeedsMultiplier>()->multiplier, 1.f);  // falls back to the general one
    EXPECT_EQ(*c->Resolve<float>("Multiplier"), 1.f);                    // no requester at top level
}

TEST(ContainerResolve, ConditionalBindingIsInvisibleToOthers) {
    auto c = std::make_shared<Container>();
    c->BindValue<float>(2.f).WithId("Multiplier").WhenInjectedInto<NeedsMultiplier>();
    ExpectDiError([&] { c->Instantiate<OtherNeedsMultiplier>(); },
                  {"no binding for float (id \"Multiplier\")", "while injecting", "OtherNeedsMultiplier"});
    // HasBinding asks without a requester, so a conditional binding is not reported.
    EXPECT_FALSE(c->HasBinding<float>("Multiplier"));
}

TEST(ContainerResolve, ContainerResolvesToTheRequestingContainer) {
    auto root = std::make_shared<Container>();
    auto child = root->CreateSubContainer();
    EXPECT_EQ(root->Resolve<Container>(), root);
    // The child has no binding for Container and still does not go up to root for it.
    EXPECT_EQ(child->Resolve<Container>(), child);
}

// Runs a table of failing calls against one container and checks that each message carries enough
// to find the cause.
TEST(ContainerErrors, MessagesNameTypeIdAndRequester) {
    auto c = std::make_shared<Container>();
    struct NeedsCamera {
        std::shared_ptr<IFoo> camera;
        void Inject(Injector& in) { in.ResolveId(camera, "GameplayCamera"); }
    };
    struct Case {
        std::string label;
        std::function<void()> call;
        std::vector<std::string> parts;
    };
    c->Bind<IBar>().To<Foo>();
    // The second, equal binding is what makes the plain IBar lookup ambiguous.
    c->Bind<IBar>().To<Foo>();
    c->Bind<IFoo>();  // abstract and nothing to create it from
    const std::vector<Case> cases = {
        {"missing with id",
         [&] { c->Instantiate<NeedsCamera>(); },
         {"no binding for", "IFoo (id \"GameplayCamera\") while injecting", "NeedsCamera"}},
        {"missing at top level", [&] { c->Resolve<IFoo>("x"); }, {"no binding for", "IFoo (id \"x\")"}},
        {"ambiguous", [&] { c->Resolve<IBar>(); }, {"2 bindings for", "IBar"}},
        {"no source", [&] { c->Resolve<IFoo>(); }, {"IFoo", "has no source"}},
        {"unused extra",
         [&] { c->Instantiate<Foo2>(2.5); },
         {"extra argument of type double", "injecting", "Foo2"}},
        {"null instance", [&] { c->Bind<IFoo>().FromInstance(std::shared_ptr<Foo>()); }, {"IFoo", "null"}},
        {"start with sourceless binding", [&] { c->Start(); }, {"IFoo", "has no source"}},
    };
    // The order of cases matters. The null instance case adds a second IFoo binding before it
    // throws, after which a plain IFoo lookup would report ambiguity and not the lack of a source.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.label);
        ExpectDiError(k.call, k.parts);
    }
}

// Declared early because the two structs point at each other.
struct CycleB;
struct CycleA {
    std::shared_ptr<CycleB> b;
    void Inject(Injector& in) { in.Resolve(b); }
};
struct CycleB {
    std::shared_ptr<CycleA> a;
    void Inject(Injector& in) { in.Resolve(a); }
};

// Creating CycleA asks for CycleB, which asks for CycleA while its creating flag is still set,
// giving "CycleA -> CycleB -> CycleA". The second round would fail differently if the flag or the
// stack were not reset.
TEST(ContainerErrors, CircularSingletonsAreNamed) {
    auto c = std::make_shared<Container>();
    c->BindSelf<CycleA>().AsSingle();
    c->BindSelf<CycleB>().AsSingle();
    for (int attempt = 0; attempt < 2; ++attempt)  // the failed attempt leaves nothing half-built behind
        ExpectDiError([&] { c->Resolve<CycleA>(); },
                      {"circular dependency", "CycleA -> ", "CycleB -> ", "CycleA"});
}

// Transients have no stored instance that could end the recursion, so the creating flag alone must
// stop it. Starting from CycleB, the path also starts there.
TEST(ContainerErrors, CircularTransientsFailInsteadOfRecursing) {
    auto c = std::make_shared<Container>();
    c->BindSelf<CycleA>();
    c->BindSelf<CycleB>();
    ExpectDiError([&] { c->Resolve<CycleB>(); }, {"circular dependency", "CycleB -> ", "CycleA -> "});
}

TEST(ContainerWeak, ExpiredObjectIsAnErrorAndOptionalGivesNull) {
    auto c = std::make_shared<Container>();
    // The test holds the only owning pointer, so resetting it below ends the object's life.
    auto scene = std::make_shared<Foo>();
    c->Bind<IFoo>().FromWeak(std::weak_ptr<Foo>(scene)).WithId("SCENE_VIEW_GO");
    EXPECT_EQ(c->Resolve<IFoo>("SCENE_VIEW_GO").get(), scene.get());
    std::weak_ptr<Foo> watch = scene;
    scene.reset();
    // Watches the object directly: if the binding held a strong reference, it would still be alive
    // here.
    EXPECT_TRUE(watch.expired()) << "the container must not own a FromWeak object";
    ExpectDiError([&] { c->Resolve<IFoo>("SCENE_VIEW_GO"); },
                  {"IFoo (id \"SCENE_VIEW_GO\")", "no longer exists"});
    // The binding still exists, but optional lookups treat its expired object as absent.
    EXPECT_EQ(c->TryResolve<IFoo>("SCENE_VIEW_GO"), nullptr);
    EXPECT_TRUE(c->ResolveAll<IFoo>("SCENE_VIEW_GO").empty());
}

// Has two int fields, to show that one extra argument fills one field and no more.
struct Command {
    std::shared_ptr<IFoo> foo;
    int first = 0;
    int second = 0;
    float factor = 0;
    void Inject(Injector& in) {
        in.Resolve(foo);
        in.Resolve(first);
        in.Resolve(second);
        in.Resolve(factor);
    }
};

TEST(ContainerInstantiate, ExtraArgumentsBeatBindingsByType) {
    auto c = std::make_shared<Container>();
    c->Bind<IFoo>().To<Foo>().AsSingle();
    c->BindValue<int>(100);
    c->BindValue<float>(0.5f);
    auto mine = std::make_shared<Foo2>();
    // Foo2 is not IFoo by decayed type, so the binding wins for foo; ints are used in order, then the
    // binding.
    auto cmd = c->Instantiate<Command>(std::shared_ptr<IFoo>(mine), 7);
    // Passed as a shared_ptr<IFoo>, the extra counts as IFoo and is taken before the bound Foo.
    EXPECT_EQ(cmd->foo, mine);
    EXPECT_EQ(cmd->first, 7);
    // The 7 was used up by first, so second gets the bound 100.
    EXPECT_EQ(cmd->second, 100);
    EXPECT_EQ(cmd->factor, 0.5f);

    // Now every value field has an extra of its own, so neither the bound 100 nor the bound 0.5 is
    // used.
    auto both = c->Instantiate<Command>(1, 2, 3.f);
    EXPECT_EQ(both->foo->Value(), 1);
    EXPECT_EQ(both->first, 1);
    EXPECT_EQ(both->second, 2);
    EXPECT_EQ(both->factor, 3.f);
}

// Dep is created by a binding while Top is being injected, with an Injector that carries no
// extras. If they leaked, Dep would take the 42, because Top resolves it before its own n.
TEST(ContainerInstantiate, ExtrasReachOnlyTheInstantiatedObject) {
    struct Dep {
        int n = 0;
        void Inject(Injector& in) { in.TryResolve(n); }
    };
    struct Top {
        std::shared_ptr<Dep> dep;
        int n = 0;
        void Inject(Injector& in) {
            in.Resolve(dep);
            in.Resolve(n);
        }
    };
    auto c = std::make_shared<Container>();
    c->BindSelf<Dep>();
    auto top = c->Instantiate<Top>(42);
    EXPECT_EQ(top->n, 42);
    // TryResolve found no int for Dep, so the default stays.
    EXPECT_EQ(top->dep->n, 0);
}

TEST(ContainerInstantiate, InjectIntoFillsAnExistingObject) {
    auto c = std::make_shared<Container>();
    c->Bind<IFoo>().To<Foo>().AsSingle();
    // Lives on the stack: InjectInto only fills the fields and takes no ownership.
    Command component;
    c->InjectInto(component, 1, 2, 3.f);
    EXPECT_EQ(component.foo, c->Resolve<IFoo>());
    EXPECT_EQ(component.second, 2);
}

TEST(ContainerHierarchy, ChildLooksUpThroughParentsAndShadowsThem) {
    auto root = std::make_shared<Container>();
    root->BindValue<int>(1);
    root->BindValue<std::string>("root");
    auto scene = root->CreateSubContainer();
    auto screen = scene->CreateSubContainer();
    // Bound after screen was created, and still found, because lookups walk the chain at the time
    // of the call.
    scene->BindValue<std::string>("scene");
    EXPECT_EQ(*screen->Resolve<int>(), 1);
    EXPECT_EQ(*screen->Resolve<std::string>(), "scene");
    EXPECT_EQ(*root->Resolve<std::string>(), "root");
    EXPECT_TRUE(screen->HasBinding<int>());
    // The local form stops at screen, while the int is bound at root.
    EXPECT_FALSE(screen->HasLocalBinding<int>());
    // ResolveAll does not stop at the first container with a match, so it returns the strings of
    // scene and of root.
    EXPECT_EQ(screen->ResolveAll<std::string>().size(), 2u);
    EXPECT_EQ(*screen->ResolveAll<std::string>().front(), "scene");  // nearest first
    screen->BindValue<double>(1.0);
    EXPECT_FALSE(root->HasBinding<double>());
}

// The single is shared by all children, so its fields must not depend on which child asks first.
// The child does ask first here, and the tag is still "root".
TEST(ContainerHierarchy, ParentSingletonIsInjectedFromTheParent) {
    struct Service {
        std::string tag;
        void Inject(Injector& in) { in.Resolve(tag); }
    };
    auto root = std::make_shared<Container>();
    root->BindValue<std::string>("root");
    root->BindSelf<Service>().AsSingle();
    auto child = root->CreateSubContainer();
    child->BindValue<std::string>("child");
    EXPECT_EQ(child->Resolve<Service>()->tag, "root");
    EXPECT_EQ(child->Resolve<Service>(), root->Resolve<Service>());
}

TEST(ContainerHierarchy, DecoratorsRunOnEveryDirectSubContainerFirst) {
    auto root = std::make_shared<Container>();
    int runs = 0;
    root->Decorate([&](Container& child) {
        ++runs;
        EXPECT_FALSE(child.HasLocalBinding<int>());  // before anything else is bound there
        // Binds the running count, so each child shows which run decorated it: 1 for a and 2 for
        // b.
        child.BindValue<int>(runs);
    });
    auto a = root->CreateSubContainer();
    a->BindValue<float>(1.f);
    auto b = root->CreateSubContainer();
    auto grandchild = a->CreateSubContainer();
    EXPECT_EQ(*a->Resolve<int>(), 1);
    EXPECT_EQ(*b->Resolve<int>(), 2);
    // The grandchild is made by a, which has no decorators, so the count stays at 2.
    EXPECT_EQ(runs, 2);
    // Has to be the local check, since a plain lookup would find the int bound in a.
    EXPECT_FALSE(grandchild->HasLocalBinding<int>());
    EXPECT_FALSE(root->HasBinding<int>());
}

// The binding in root forwards its contracts to a private container that is filled on first use.
TEST(ContainerHierarchy, SubContainerResolveBuildsOnceAndSeesTheParent) {
    struct Offers : IFoo {
        int base = 0;
        void Inject(Injector& in) { in.Resolve(base); }
        int Value() const override { return base + 1; }
    };
    auto root = std::make_shared<Container>();
    root->BindValue<int>(40);
    int builds = 0;
    root->Bind<IFoo, Offers>().FromSubContainerResolve([&](Container& sub) {
        ++builds;
        // AsSingle is what makes the two contracts yield the same object below; the outer binding
        // only shares the container.
        sub.Bind<IFoo, Offers>().To<Offers>().AsSingle();
        sub.BindValue<std::string>("private");
    });
    // Binding alone does not run the installer.
    EXPECT_EQ(builds, 0);
    // The sub-container has no int, so base comes from root: 40 + 1 = 41.
    EXPECT_EQ(root->Resolve<IFoo>()->Value(), 41);
    EXPECT_EQ(static_cast<IFoo*>(root->Resolve<Offers>().get()), root->Resolve<IFoo>().get());
    EXPECT_EQ(builds, 1);
    // What the installer binds for itself stays inside the sub-container.
    EXPECT_FALSE(root->HasBinding<std::string>());
}

// Takes count by injection and binds a string of that length, so the result shows where the number
// came from.
struct InstallerArgs : engine::Installer {
    int count = 0;
    void Inject(Injector& in) { in.Resolve(count); }
    void InstallBindings(Container& c) override { c.BindValue<std::string>(std::string(count, 'x')); }
};

TEST(ContainerInstall, InstallersAreInjectedAndBind) {
    auto c = std::make_shared<Container>();
    // The 3 is an extra argument for the installer, as no int is bound yet.
    c->Install<InstallerArgs>(3);
    EXPECT_EQ(*c->Resolve<std::string>(), "xxx");
    auto sub = c->CreateSubContainer();
    InstallerArgs object;
    sub->BindValue<int>(2);
    // An existing installer object is injected as well: it takes the 2 bound in sub, and the new
    // string hides the "xxx" of the parent.
    sub->Install(object);
    EXPECT_EQ(*sub->Resolve<std::string>(), "xx");
}

}  // namespace

namespace {

// Records its ticks in a shared log; may act on the container from inside its tick.
struct LoggingTickable : engine::ITickable {
    // Keeps the log by reference, so the vector has to outlive every Tick.
    LoggingTickable(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Tick() override {
        log.push_back(name);
        if (onTick) onTick();
    }
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> onTick;
};

TEST(ContainerTickList, ObjectsJoinAndLeaveWhileTheContainerRunsAlsoFromInsideATick) {
    auto c = std::make_shared<Container>();
    std::vector<std::string> log;
    auto bound = std::make_shared<LoggingTickable>(log, "bound");
    c->Bind<engine::ITickable>().FromInstance(std::static_pointer_cast<engine::ITickable>(bound)).NonLazy();
    c->Start();
    auto a = std::make_shared<LoggingTickable>(log, "a");
    auto b = std::make_shared<LoggingTickable>(log, "b");
    auto late = std::make_shared<LoggingTickable>(log, "late");
    c->AddTickable(a);
    // Added twice on purpose; the log must still show "a" once.
    c->AddTickable(a);
    c->AddTickable(b);
    c->Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "a", "b"})) << "after the bound ones, once each";

    log.clear();
    a->onTick = [&] {
        // b is next in line when a removes it. Its entry is only emptied, and the running loop
        // skips empty entries.
        c->RemoveTickable(*b);
        // Joins behind the count taken at the start of this tick, so it is first called in the
        // next one.
        c->AddTickable(late);
        a->onTick = nullptr;
    };
    c->Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "a"})) << "b left before its turn; late waits";
    log.clear();
    c->Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "a", "late"}));

    log.clear();
    // Removes itself while its own Tick is on the stack; the loop's copy of the pointer covers
    // that moment.
    late->onTick = [&] { c->RemoveTickable(*late); };
    c->Tick();
    c->Tick();
    // Five entries: the first tick still includes late, the second does not.
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "a", "late", "bound", "a"})) << "one leaving itself";
    c->Dispose();
    c->Tick();
    // Adding to a disposed container is ignored and does not throw, so the log stays at the five
    // entries from before.
    c->AddTickable(b);
    EXPECT_EQ(log.size(), 5u) << "nothing ticks once disposed";
}

}  // namespace
