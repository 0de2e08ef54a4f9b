/*
 * Drives real queue navigators through a test bed and compares the recorded trace of events and
 * screen hooks with the expected order. The fixture sets up a modals queue with four templates and
 * an alerts queue with one, and writes active-screen events into the same trace as the hooks, so
 * their relative order can be checked. Take returns what was recorded and empties the trace, so an
 * expectation covers the steps since the previous Take. Hooks named in held finish when Complete
 * is called, and those in throwing fail.
 */
#include "foundation/navigation/QueueNavigator.h"

#include <functional>
#include <memory>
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

using ModalA = TestScreen<QueueScreen, "Navigation.Testing.ModalA">;
using ModalB = TestScreen<QueueScreen, "Navigation.Testing.ModalB">;
using ModalC = TestScreen<QueueScreen, "Navigation.Testing.ModalC">;
using PooledModal = TestScreen<QueueScreen, "Navigation.Testing.PooledModal">;
using UnlistedModal = TestScreen<QueueScreen, "Navigation.Testing.UnlistedModal">;
using LoaderAlert = TestScreen<QueueScreen, "Navigation.Testing.LoaderAlert">;

class QueueNavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Modals A, B and C are destroyed on release; the true flag makes P poolable, which the
        // reuse tests depend on.
        bed.AddQueue(NavigatorsIds::RootModals,
                     {TestScreenTemplate<ModalA>("A"), TestScreenTemplate<ModalB>("B"),
                      TestScreenTemplate<ModalC>("C"), TestScreenTemplate<PooledModal>("P", true)});
        bed.AddQueue(NavigatorsIds::RootAlerts, {TestScreenTemplate<LoaderAlert>("loader")});
        bed.Start();
        modals = bed.Queue(NavigatorsIds::RootModals);
        auto* t = bed.trace.get();
        // Events go into the trace under the screen's object name, so "event A" can be placed
        // before or after "A.OnAppear" in one list.
        modals->GetEventsProvider().AddOnActiveScreenChangeListener(
            {t, [t](const NavigationEvent<QueueScreen>& e) {
                 t->Add("event " + (e.screen ? e.screen->GetGameObject()->GetName() : std::string("none")));
             }});
    }

    NavigatorTestBed bed;
    // Bound from bed, so it must stay declared after it: members are initialised in declaration
    // order.
    Testing::NavigationTrace& trace = *bed.trace;
    std::shared_ptr<QueueNavigator> modals;
};

TEST_F(QueueNavigatorTest, ShowsOneScreenAtATimeFirstInFirstOut) {
    // Holding both of A's transitions lets the test look at the queue while A is still coming in
    // and again while it is going out.
    trace.held = {"A.OnAppear", "A.OnDisappear"};
    auto* a = modals->Enqueue<ModalA>();
    // A.OnBecameActive is absent because OnAppear has not completed yet.
    EXPECT_EQ(trace.Take(), (Trace{"A.Awake", "event A", "A.OnAppear"}));

    // Enqueued while A is still coming in: made at once, then hidden behind A.
    auto* b = modals->Enqueue<ModalB>();
    auto* c = modals->Enqueue<ModalC>();
    EXPECT_EQ(trace.Take(), (Trace{"B.Awake", "C.Awake"}));
    EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
    EXPECT_EQ(modals->GetCurrent(), a);
    EXPECT_EQ(modals->GetQueueSize(), 3);

    trace.Complete("A.OnAppear");
    EXPECT_EQ(trace.Take(), (Trace{"-- A.OnAppear done", "A.OnBecameActive"}));

    // The next screen does not wait for the old one to finish leaving: B is the head and active
    // while A.OnDisappear is still held.
    modals->Dequeue();
    EXPECT_EQ(modals->GetCurrent(), b);
    EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf()) << "only the head is shown";
    trace.Complete("A.OnDisappear");
    // A is destroyed during the frame, so without this call A.OnDestroy would be missing from the
    // end of the trace.
    bed.app.Frame();
    EXPECT_EQ(trace.Take(), (Trace{"A.OnDisappear", "event B", "B.OnAppear", "B.OnBecameActive",
                                   "-- A.OnDisappear done", "A.OnBecameInactive", "A.OnDestroy"}));

    // Back is a dequeue under another name, so these two calls take the queue from B and C down to
    // empty.
    modals->Back();
    modals->Dequeue();
    EXPECT_EQ(trace.Take(), (Trace{"B.OnDisappear", "B.OnBecameInactive", "event C", "C.OnAppear",
                                   "C.OnBecameActive", "C.OnDisappear", "C.OnBecameInactive"}))
        << "emptying the queue fires no event";
    EXPECT_EQ(modals->GetCurrent(), nullptr);
    EXPECT_EQ(modals->GetQueueSize(), 0);
    EXPECT_THROW(modals->Dequeue(), std::logic_error);
}

TEST_F(QueueNavigatorTest, AScreenEnqueuedWhileTheNextIsShownWaitsItsTurn) {
    // A's OnAppear is never completed in this test, so A is dequeued while still coming in and its
    // trace has no A.OnBecameActive.
    trace.held = {"A.OnAppear"};
    modals->NavigateTo<ModalA>();
    auto* b = modals->Enqueue<ModalB>();
    // A listener enqueues C as B comes up: C goes behind B.
    trace.Take();
    trace.held = {};
    QueueScreen* c = nullptr;
    // The listener re-enters the navigator from inside Dequeue. B must already be the head when
    // its event fires; otherwise C would land on an empty queue and be shown at once.
    modals->GetEventsProvider().AddOnActiveScreenChangeListener(
        {this, [&](const NavigationEvent<QueueScreen>& e) {
             if (e.screen == b) c = modals->Enqueue<ModalC>();
         }});
    modals->Dequeue();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(modals->GetCurrent(), b);
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
    // C.Awake between "event B" and "B.OnAppear" shows that the nested Enqueue runs to its end
    // before B is activated.
    EXPECT_EQ(trace.Take(), (Trace{"A.OnDisappear", "A.OnBecameInactive", "event B", "C.Awake", "B.OnAppear",
                                   "B.OnBecameActive"}));
    modals->Dequeue();
    EXPECT_EQ(modals->GetCurrent(), c);
}

TEST_F(QueueNavigatorTest, RemoveTakesOutOnlyTheScreenItIsGiven) {
    // A loader waiting behind an alert that came first: its removal leaves the alert up and untouched.
    auto* a = modals->Enqueue<ModalA>();
    auto* b = modals->Enqueue<ModalB>();
    auto* c = modals->Enqueue<ModalC>();
    // The Ref reads as null once its screen is destroyed, so the release can be checked without
    // touching the raw pointer b.
    const engine::Ref<ModalB> kept(b);
    trace.Take();
    EXPECT_TRUE(modals->Remove(b));
    bed.app.Frame();
    EXPECT_EQ(modals->GetCurrent(), a);
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    // Three were queued and the middle one left, so A and C remain.
    EXPECT_EQ(modals->GetQueueSize(), 2);
    EXPECT_EQ(kept.Get(), nullptr) << "released";
    EXPECT_EQ(trace.Take(), Trace{"B.OnDestroy"}) << "never shown, so no hooks and no event";
    EXPECT_FALSE(modals->Remove(b)) << "gone already";

    // The head leaves as a dequeue would, and the next comes up.
    EXPECT_TRUE(modals->Remove(a));
    bed.app.Frame();
    EXPECT_EQ(modals->GetCurrent(), c);
    // A.OnDestroy comes last although A left first: C is shown during Remove, and the destruction
    // waits for the frame.
    EXPECT_EQ(trace.Take(), (Trace{"A.OnDisappear", "A.OnBecameInactive", "event C", "C.OnAppear",
                                   "C.OnBecameActive", "A.OnDestroy"}));
    EXPECT_FALSE(modals->Remove(nullptr));
    EXPECT_EQ(modals->GetQueueSize(), 1);

    // A pooled screen removed while waiting goes back to its pool, ready for the next enqueue.
    auto* p = modals->Enqueue<PooledModal>();
    // The queue is C, P here, so P leaves without having been shown.
    EXPECT_TRUE(modals->Remove(p));
    bed.app.Frame();
    EXPECT_FALSE(p->IsDestroyed());
    EXPECT_EQ(modals->GetCurrent(), c);
    // The same pointer coming back means the pooled instance was reused, not built again.
    EXPECT_EQ(modals->Enqueue<PooledModal>(), p);
}

TEST_F(QueueNavigatorTest, EachScreenIsInjectedFromAFreshChildOfTheNavigatorsContainer) {
    // The decorator binds its argument in A's child container. B, enqueued without one, must find
    // no argument, which would fail if the binding reached the shared parent.
    auto* a = modals->Enqueue<ModalA>([](engine::Container& c) { c.BindValue(ScreenArgument{"for A"}); });
    auto* b = modals->Enqueue<ModalB>();
    ASSERT_TRUE(a->injectedFrom && b->injectedFrom);
    EXPECT_NE(a->injectedFrom, b->injectedFrom);
    // Different containers with one parent make the two screens siblings; were B chained to A, B's
    // parent would be A's container.
    EXPECT_EQ(a->injectedFrom->GetParent(), b->injectedFrom->GetParent())
        << "never chained to another screen";
    EXPECT_EQ(a->injectedFrom->GetParent()->Resolve<QueueNavigator>(), modals);
    EXPECT_EQ(a->argument, "for A");
    EXPECT_FALSE(b->argument.has_value());
    EXPECT_EQ(a->GetNavigator(), modals);
    EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), a->GetTransform()->GetSiblingIndex() + 1)
        << "a new screen is drawn above everything under the root";
}

TEST_F(QueueNavigatorTest, APooledScreenIsReusedAndWaitsHiddenWhenEnqueuedBehindAHead) {
    // Shown and dequeued once, which leaves one free instance in the pool for the second half of
    // the test.
    auto* p = modals->Enqueue<PooledModal>();
    modals->Dequeue();
    bed.app.Frame();
    EXPECT_FALSE(p->IsDestroyed());
    EXPECT_FALSE(p->GetGameObject()->ActiveSelf());

    // A takes the head first, so the reused P has to wait hidden; on an empty queue it would come
    // up at once.
    modals->Enqueue<ModalA>();
    EXPECT_EQ(modals->Enqueue<PooledModal>(), p);
    EXPECT_FALSE(p->GetGameObject()->ActiveSelf());
    modals->Dequeue();
    EXPECT_TRUE(p->GetGameObject()->ActiveSelf());
    // One Awake across two enqueues confirms that the object was kept.
    EXPECT_EQ(p->awakeCount, 1);
}

TEST_F(QueueNavigatorTest, InstanceErrorsReachTheCallerAndQueueNothing) {
    // prepare brings the navigator to the starting state before the queue size and head are noted;
    // call is the step expected to throw.
    struct Case {
        const char* name;
        std::function<void(QueueNavigator&)> prepare;
        std::function<void(QueueNavigator&)> call;
        std::string message;
    };
    // Outlives the cases list, whose lambdas capture it by reference.
    const ContextDecorator decorator = [](engine::Container& c) { c.BindValue(ScreenArgument{"x"}); };
    // In order: the pool is empty for the first case and holds a free instance for the last.
    const std::vector<Case> cases = {
        {"decorator for a new poolable screen", [](QueueNavigator&) {},
         [&](QueueNavigator& q) { q.Enqueue<PooledModal>(decorator); },
         "Context decorator cannot be applied to poolable screen instance: Navigation.Testing.PooledModal"},
        {"no template", [](QueueNavigator& q) { q.Enqueue<ModalA>(); },
         [](QueueNavigator& q) { q.Enqueue<UnlistedModal>(); },
         "Cannot found screen of type: Navigation.Testing.UnlistedModal"},
        {"decorator for a free pooled screen",
         [](QueueNavigator& q) {
             // Takes out the A left by the previous case, then shows and dequeues P so that a free
             // instance lies in the pool.
             q.Dequeue();
             q.Enqueue<PooledModal>();
             q.Dequeue();
         },
         [&](QueueNavigator& q) { q.Enqueue<PooledModal>(decorator); },
         "Context decorator cannot be applied to poolable screen instance Navigation.Testing.PooledModal"},
    };
    // The cases share one navigator, so their order matters: the queue sizes noted before the
    // calls are 0, 1 and 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(*modals);
        const int before = modals->GetQueueSize();
        QueueScreen* head = modals->GetCurrent();
        // Drops what prepare recorded, so the final check sees the failing call alone.
        trace.Take();
        try {
            c.call(*modals);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            // Compared in full, because the two decorator messages differ by just a colon before
            // the screen name.
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(modals->GetQueueSize(), before);
        EXPECT_EQ(modals->GetCurrent(), head);
        EXPECT_TRUE(trace.Take().empty()) << "no event, no screen made";
    }
}

TEST_F(QueueNavigatorTest, AFaultyScreenIsLoggedAndStillShownAndReleased) {
    // With both of A's transitions throwing, A must still reach OnBecameActive and
    // OnBecameInactive, and B must still come up.
    trace.throwing = {"A.OnAppear", "A.OnDisappear"};
    engine::Log::Capture log;
    modals->Enqueue<ModalA>();
    modals->Enqueue<ModalB>();
    modals->Dequeue();
    bed.app.Frame();
    EXPECT_EQ(trace.Take(),
              (Trace{"A.Awake", "event A", "A.OnAppear", "A.OnBecameActive", "B.Awake", "A.OnDisappear",
                     "A.OnBecameInactive", "event B", "B.OnAppear", "B.OnBecameActive", "A.OnDestroy"}));
    // The text is built by ScreenHooks from the object's name and the hook's name.
    EXPECT_TRUE(log.Contains("screen \"A\" OnAppear"));
    EXPECT_TRUE(log.Contains("screen \"A\" OnDisappear"));
}

TEST_F(QueueNavigatorTest, EachNavigatorKeepsItsOwnQueue) {
    auto alerts = bed.Queue(NavigatorsIds::RootAlerts);
    ASSERT_NE(alerts, modals);
    auto* loader = alerts->Enqueue<LoaderAlert>();
    // Both screens are heads at the same time: the loader in alerts does not make the modal wait.
    auto* modal = modals->Enqueue<ModalA>();
    EXPECT_EQ(alerts->GetCurrent(), loader);
    EXPECT_EQ(modals->GetCurrent(), modal);
    EXPECT_TRUE(modal->GetGameObject()->ActiveSelf());
    alerts->Dequeue();
    EXPECT_EQ(modals->GetCurrent(), modal);
    // ModalA is listed for the modals queue, not for this one.
    EXPECT_THROW(alerts->Enqueue<ModalA>(), std::runtime_error) << "templates are per navigator";
}

}  // namespace
}  // namespace Navigation
