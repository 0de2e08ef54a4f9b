#include "foundation/navigation/StackNavigator.h"

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/testing/NavigatorTestBed.h"
#include "foundation/navigation/testing/ScreenArgument.h"
#include "foundation/navigation/testing/TestScreen.h"
#include "foundation/navigation/testing/TestScreenTemplate.h"

namespace Navigation {
namespace {

using Testing::NavigatorTestBed;
using Testing::ScreenArgument;
using Testing::TestScreen;
using Testing::TestScreenTemplate;
using Trace = std::vector<std::string>;

using ScreenA = TestScreen<StackScreen, "Navigation.Testing.ScreenA">;
using ScreenB = TestScreen<StackScreen, "Navigation.Testing.ScreenB">;
using ScreenC = TestScreen<StackScreen, "Navigation.Testing.ScreenC">;
using PooledScreen = TestScreen<StackScreen, "Navigation.Testing.PooledScreen">;
using UnlistedScreen = TestScreen<StackScreen, "Navigation.Testing.UnlistedScreen">;

class SpecialScreenA final : public ScreenA {
public:
    static constexpr ScreenTypeName<SpecialScreenA> TypeName{"Navigation.Testing.SpecialScreenA"};
};

ContextDecorator Bind(const char* text) {
    return [text](engine::Container& c) { c.BindValue(ScreenArgument{text}); };
}

// The root screens navigator with screens A, B, C and a poolable P; its active-screen events go into the
// trace as "event A" or "event none". Operations by text, for tables: "push A", "replace B", "reset C",
// "pop", "complete A.OnAppear" (runs a held completion), "frame".
class StackRig {
public:
    NavigatorTestBed bed;
    Testing::NavigationTrace& trace = *bed.trace;
    std::shared_ptr<StackNavigator> navigator;

    explicit StackRig(std::vector<ScreenTemplate> templates = {}) {
        if (templates.empty())
            templates = {TestScreenTemplate<ScreenA>("A"), TestScreenTemplate<ScreenB>("B"),
                         TestScreenTemplate<ScreenC>("C"), TestScreenTemplate<PooledScreen>("P", true)};
        bed.AddStack(NavigatorsIds::RootScreens, std::move(templates));
        bed.Start();
        navigator = bed.Stack(NavigatorsIds::RootScreens);
        auto* t = &trace;
        navigator->GetEventsProvider().AddOnActiveScreenChangeListener(
            {t, [t](const NavigationEvent<StackScreen>& e) {
                 t->Add("event " + (e.screen ? e.screen->GetGameObject()->GetName() : std::string("none")));
             }});
    }

    void RunAll(const std::vector<std::string>& ops) {
        for (const auto& op : ops) Run(op);
    }
    void Run(const std::string& op) {
        const auto space = op.find(' ');
        const std::string verb = op.substr(0, space);
        const std::string arg = space == std::string::npos ? "" : op.substr(space + 1);
        if (verb == "pop") return navigator->Pop();
        if (verb == "frame") return bed.app.Frame();
        if (verb == "complete") {
            EXPECT_TRUE(trace.Complete(arg)) << "nothing held for " << arg;
            return;
        }
        if (arg == "A") return Navigate<ScreenA>(verb);
        if (arg == "B") return Navigate<ScreenB>(verb);
        if (arg == "C") return Navigate<ScreenC>(verb);
        if (arg == "P") return Navigate<PooledScreen>(verb);
        ADD_FAILURE() << "unknown operation " << op;
    }

private:
    template <class T>
    void Navigate(const std::string& verb) {
        if (verb == "push")
            navigator->Push<T>();
        else if (verb == "replace")
            navigator->ReplaceWith<T>();
        else if (verb == "reset")
            navigator->ResetTo<T>();
        else
            ADD_FAILURE() << "unknown verb " << verb;
    }
};

struct TraceCase {
    const char* name;
    std::vector<std::string> setup;
    std::set<std::string> held;  // or, for the faulty-screen table, the hooks that throw
    std::vector<std::string> ops;
    Trace expected;
};

TEST(StackNavigatorTest, CallsTheScreensHooksInOrder) {
    const std::vector<TraceCase> cases = {
        {"push onto an empty stack",
         {},
         {},
         {"push A"},
         {"A.Awake", "event A", "A.OnAppear", "A.OnBecameActive"}},
        {"push covers the top only once the entrance is over",
         {"push A"},
         {"B.OnAppear"},
         {"push B", "complete B.OnAppear"},
         {"B.Awake", "event B", "B.OnAppear", "-- B.OnAppear done", "A.OnBecameInactive",
          "B.OnBecameActive"}},
        {"pop uncovers the screen below once the exit is over",
         {"push A", "push B"},
         {"B.OnDisappear"},
         {"pop", "complete B.OnDisappear", "frame"},
         {"event A", "B.OnDisappear", "-- B.OnDisappear done", "B.OnBecameInactive", "A.OnBecameActive",
          "B.OnDestroy"}},
        {"pop of the last screen",
         {"push A"},
         {},
         {"pop", "frame"},
         {"event none", "A.OnDisappear", "A.OnBecameInactive", "A.OnDestroy"}},
        {"replace leaves the screen below alone",
         {"push A", "push B"},
         {"B.OnDisappear", "C.OnAppear"},
         {"replace C", "complete C.OnAppear", "complete B.OnDisappear", "frame"},
         {"B.OnDisappear", "C.Awake", "event C", "C.OnAppear", "-- C.OnAppear done", "C.OnBecameActive",
          "-- B.OnDisappear done", "B.OnBecameInactive", "B.OnDestroy"}},
        {"reset deactivates top first without exits",
         {"push A", "push B", "push C"},
         {},
         {"reset B", "frame"},
         {"C.OnBecameInactive", "B.OnBecameInactive", "A.OnBecameInactive", "B.Awake", "event B",
          "B.OnAppear", "B.OnBecameActive", "C.OnDestroy", "B.OnDestroy", "A.OnDestroy"}},
        {"a pooled screen is deactivated, not destroyed",
         {"push A", "push P"},
         {},
         {"pop", "frame", "push P"},
         {"event A", "P.OnDisappear", "P.OnBecameInactive", "A.OnBecameActive", "event P", "P.OnAppear",
          "A.OnBecameInactive", "P.OnBecameActive"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StackRig rig;
        rig.RunAll(c.setup);
        rig.trace.Take();
        rig.trace.held = c.held;
        rig.RunAll(c.ops);
        EXPECT_EQ(rig.trace.Take(), c.expected);
    }
}

TEST(StackNavigatorTest, AFaultyScreenIsLoggedAndTheTransitionStillCompletes) {
    struct Case {
        TraceCase run;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {{"entrance throws",
          {"push A"},
          {"B.OnAppear"},
          {"push B"},
          {"B.Awake", "event B", "B.OnAppear", "A.OnBecameInactive", "B.OnBecameActive"}},
         "screen \"B\" OnAppear"},
        {{"exit throws",
          {"push A", "push B"},
          {"B.OnDisappear"},
          {"pop", "frame"},
          {"event A", "B.OnDisappear", "B.OnBecameInactive", "A.OnBecameActive", "B.OnDestroy"}},
         "screen \"B\" OnDisappear"},
        {{"the covered screen throws",
          {"push A"},
          {"A.OnBecameInactive"},
          {"push B"},
          {"B.Awake", "event B", "B.OnAppear", "A.OnBecameInactive", "B.OnBecameActive"}},
         "screen \"A\" OnBecameInactive"},
        {{"a reset screen throws",
          {"push A", "push B"},
          {"B.OnBecameInactive"},
          {"reset C", "frame"},
          {"B.OnBecameInactive", "A.OnBecameInactive", "C.Awake", "event C", "C.OnAppear", "C.OnBecameActive",
           "B.OnDestroy", "A.OnDestroy"}},
         "screen \"B\" OnBecameInactive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run.name);
        StackRig rig;
        rig.RunAll(c.run.setup);
        rig.trace.Take();
        rig.trace.throwing = c.run.held;
        engine::Log::Capture log;
        rig.RunAll(c.run.ops);
        EXPECT_EQ(rig.trace.Take(), c.run.expected);
        EXPECT_TRUE(log.Contains(c.logged)) << log.All();
    }
}

TEST(StackNavigatorTest, ACompletionCalledTwiceRunsOnce) {
    StackRig rig;
    rig.Run("push A");
    rig.trace.held = {"B.OnAppear"};
    rig.Run("push B");
    rig.trace.Take();
    const auto done = rig.trace.PendingOf("B.OnAppear");
    ASSERT_TRUE(done);
    done();
    done();
    EXPECT_EQ(rig.trace.Take(), (Trace{"A.OnBecameInactive", "B.OnBecameActive"}));
}

TEST(StackNavigatorTest, AFailingListenerDoesNotStopTheNavigation) {
    StackRig rig;
    rig.navigator->GetEventsProvider().AddOnActiveScreenChangeListener(
        Utils::Events::Listener<NavigationEvent<StackScreen>>(
            [](const NavigationEvent<StackScreen>&) { throw std::runtime_error("listener failed"); }));
    engine::Log::Capture log;
    rig.Run("push A");
    EXPECT_EQ(rig.trace.Take(), (Trace{"A.Awake", "event A", "A.OnAppear", "A.OnBecameActive"}));
    EXPECT_TRUE(log.Contains("listener failed"));
}

TEST(StackNavigatorTest, EachScreenContainerIsAChildOfTheOneBelow) {
    StackRig rig;
    auto& nav = *rig.navigator;
    auto* a = nav.Push<ScreenA>();
    auto* b = nav.Push<ScreenB>();
    ASSERT_TRUE(a->context && b->context);
    engine::Container* own = a->context->GetParent();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Resolve<StackNavigator>(), rig.navigator)
        << "the bottom screen chains from the navigator's own";
    EXPECT_EQ(b->context->GetParent(), a->context.get());
    EXPECT_EQ(b->injectedFrom, b->context);
    EXPECT_EQ(nav.GetStackSize(), 2);
    EXPECT_EQ(nav.GetCurrent(), b);
    EXPECT_EQ(b->GetNavigator(), rig.navigator);

    auto* c = nav.ResetTo<ScreenC>();
    EXPECT_EQ(c->context->GetParent(), own) << "a reset starts from the navigator's own container";
    auto* replaced = nav.ReplaceWith<ScreenA>();
    EXPECT_EQ(replaced->context->GetParent(), own);
}

TEST(StackNavigatorTest, StackedScreensDrawAboveTheScreensBelow) {
    StackRig rig;
    auto& nav = *rig.navigator;
    StackScreen* screens[] = {nav.Push<ScreenA>(), nav.Push<ScreenB>(), nav.Push<ScreenC>()};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screens[i]->GetTransform()->GetSiblingIndex(), i);
    for (auto* s : screens)
        EXPECT_TRUE(s->GetGameObject()->ActiveSelf()) << "covered screens stay where they are";
}

TEST(StackNavigatorTest, ContextDecoratorsBindForTheNewScreenAndTheScreensAboveIt) {
    struct Case {
        const char* name;
        std::function<StackScreen*(StackNavigator&, ContextDecorator)> navigate;
    };
    const std::vector<Case> cases = {
        {"push", [](StackNavigator& n, ContextDecorator d) { return n.Push<ScreenB>(std::move(d)); }},
        {"replace",
         [](StackNavigator& n, ContextDecorator d) { return n.ReplaceWith<ScreenB>(std::move(d)); }},
        {"reset", [](StackNavigator& n, ContextDecorator d) { return n.ResetTo<ScreenB>(std::move(d)); }},
        {"navigate",
         [](StackNavigator& n, ContextDecorator d) { return n.NavigateTo<ScreenB>(std::move(d)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StackRig rig;
        auto* a = rig.navigator->Push<ScreenA>();
        auto* b = static_cast<ScreenB*>(c.navigate(*rig.navigator, Bind("for B")));
        EXPECT_EQ(b->argument, "for B");
        EXPECT_TRUE(b->context->HasLocalBinding<ScreenArgument>());
        EXPECT_FALSE(a->context->HasBinding<ScreenArgument>());
        auto* above = rig.navigator->Push<ScreenC>();
        EXPECT_EQ(above->argument, "for B") << "seen through the chain";
        EXPECT_FALSE(above->context->HasLocalBinding<ScreenArgument>());
    }
}

TEST(StackNavigatorTest, PoolableScreensAreReusedAfterTheirRelease) {
    StackRig rig;
    auto& nav = *rig.navigator;
    auto* a = nav.Push<ScreenA>();
    auto* first = nav.Push<PooledScreen>();
    const auto firstContext = first->context;
    EXPECT_TRUE(first->IsPoolable());
    EXPECT_EQ(first->injectedFrom.get(), firstContext->GetParent()->GetParent())
        << "pooled screens are injected from the navigator's own container, not the chained one";

    nav.Pop();
    rig.bed.app.Frame();
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(first->IsDestroyed());

    auto* again = nav.Push<PooledScreen>();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first->awakeCount, 1);
    EXPECT_NE(first->context, firstContext) << "a reused screen gets a fresh container of its own";
    EXPECT_EQ(first->context->GetParent(), a->context.get());

    auto* second = nav.Push<PooledScreen>();
    EXPECT_NE(second, first) << "an instance in use is not handed out again";
    nav.ResetTo<ScreenA>();
    rig.bed.app.Frame();
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_FALSE(second->IsDestroyed());
    EXPECT_EQ(nav.Push<PooledScreen>(), first) << "the pool hands out its first free instance";
}

TEST(StackNavigatorTest, InstanceErrorsReachTheCallerAndStackNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;
        std::function<void(StackNavigator&)> call;
        std::string message;
        int stackSizeAfter;
    };
    const std::string noTemplate = "Cannot found screen of type: Navigation.Testing.UnlistedScreen";
    const std::string newPoolable =
        "Context decorator cannot be applied to poolable screen instance: Navigation.Testing.PooledScreen";
    const std::string freePooled =
        "Context decorator cannot be applied to poolable screen instance Navigation.Testing.PooledScreen";
    const std::vector<Case> cases = {
        {"no template", {"push A"}, [](StackNavigator& n) { n.Push<UnlistedScreen>(); }, noTemplate, 1},
        {"decorator for a new poolable screen",
         {"push A"},
         [](StackNavigator& n) { n.Push<PooledScreen>(Bind("x")); },
         newPoolable,
         1},
        {"decorator for a free pooled screen",
         {"push A", "push P", "pop"},
         [](StackNavigator& n) { n.Push<PooledScreen>(Bind("x")); },
         freePooled,
         1},
        {"through NavigateTo",
         {},
         [](StackNavigator& n) { n.NavigateTo<PooledScreen>(Bind("x")); },
         newPoolable,
         0},
        {"through ReplaceWith, after the old top is gone",
         {"push A", "push B"},
         [](StackNavigator& n) { n.ReplaceWith<UnlistedScreen>(); },
         noTemplate,
         1},
        {"through ResetTo, after the stack is emptied",
         {"push A", "push B"},
         [](StackNavigator& n) { n.ResetTo<PooledScreen>(Bind("x")); },
         newPoolable,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StackRig rig;
        rig.RunAll(c.setup);
        rig.trace.Take();
        try {
            c.call(*rig.navigator);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(rig.navigator->GetStackSize(), c.stackSizeAfter);
        for (const auto& entry : rig.trace.Take()) EXPECT_NE(entry.rfind("event", 0), 0u) << entry;
    }
}

TEST(StackNavigatorTest, PopAndReplaceNeedAScreenOnTheStack) {
    StackRig rig;
    EXPECT_THROW(rig.navigator->Pop(), std::logic_error);
    EXPECT_THROW(rig.navigator->Back(), std::logic_error);
    EXPECT_THROW(rig.navigator->ReplaceWith<ScreenA>(), std::logic_error);
    EXPECT_EQ(rig.navigator->GetStackSize(), 0);
    EXPECT_EQ(rig.navigator->GetCurrent(), nullptr);
    EXPECT_TRUE(rig.trace.Take().empty()) << "nothing was made";
}

TEST(StackNavigatorTest, TheFirstTemplateWhoseScreenIsOfTheRequestedClassIsBuilt) {
    StackRig rig({TestScreenTemplate<ScreenB>("B"), TestScreenTemplate<SpecialScreenA>("special A"),
                  TestScreenTemplate<ScreenA>("A")});
    auto* a = rig.navigator->Push<ScreenA>();
    EXPECT_EQ(a->GetGameObject()->GetName(), "special A");
    EXPECT_NE(dynamic_cast<SpecialScreenA*>(a), nullptr);
    EXPECT_EQ(rig.navigator->Push<ScreenB>()->GetGameObject()->GetName(), "B");
    EXPECT_EQ(rig.navigator->Push<SpecialScreenA>()->GetGameObject()->GetName(), "special A");
}

TEST(StackNavigatorTest, ATemplateThatBuildsAnotherScreenIsAnError) {
    engine::Prefab wrong{"wrong", [](engine::Transform* parent) {
                             auto* go = engine::GameObject::Create("wrong", parent);
                             go->AddComponent<ScreenB>();
                             return go;
                         }};
    StackRig rig({ScreenTemplate::Of<ScreenA>(wrong)});
    try {
        rig.navigator->Push<ScreenA>();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "screen template \"wrong\" built no Navigation.Testing.ScreenA at its root");
    }
    rig.bed.app.Frame();
    EXPECT_EQ(engine::GameObject::Find("wrong"), nullptr);
    EXPECT_EQ(rig.navigator->GetStackSize(), 0);
}

TEST(StackNavigatorTest, AnExitThatEndsAfterTheNavigatorIsGoneDestroysTheScreen) {
    StackRig rig;
    rig.RunAll({"push A", "push P"});
    rig.trace.held = {"P.OnDisappear"};
    rig.Run("pop");
    rig.navigator.reset();
    rig.bed.project.Dispose();
    rig.trace.Take();
    rig.RunAll({"complete P.OnDisappear", "frame"});
    EXPECT_EQ(rig.trace.Take(), (Trace{"-- P.OnDisappear done", "P.OnBecameInactive", "P.OnDestroy"}));
}

}  // namespace
}  // namespace Navigation
