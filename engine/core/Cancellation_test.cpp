/*
 * Checks cancellation and callback lists through what the registered lambdas record in local
 * variables. The cancellation cases cover order, disposal and linking, and the last case edits a
 * callback list from inside its own invoke. Registrations are held in named variables because
 * dropping one unregisters its callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Cancellation.h"

namespace engine {
namespace {

TEST(CancellationTest, CallbacksRunOnceInOrderAndLateRegistrationsRunAtOnce) {
    CancellationSource src;
    auto token = src.Token();
    std::vector<int> seen;
    auto r1 = token.Register([&] { seen.push_back(1); });
    auto r2 = token.Register([&] { seen.push_back(2); });
    {
        auto r3 = token.Register([&] { seen.push_back(3); });
    }  // unregistered when dropped
    src.Cancel();
    // The second call returns early on the cancelled flag, so seen stays {1, 2}.
    src.Cancel();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // On a cancelled token, Register runs the callback before returning and hands back an empty
    // registration.
    auto late = token.Register([&] { seen.push_back(4); });
    EXPECT_EQ(seen.back(), 4);
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST(CancellationTest, ARegistrationDisposedByAnEarlierCallbackDoesNotRun) {
    CancellationSource src;
    CancellationRegistration second;
    bool secondRan = false;
    // The lambda captures second by reference, so it disposes the registration assigned on the
    // next line. That erases the entry from the map before Cancel's loop gets to it.
    auto first = src.Token().Register([&] { second.Dispose(); });
    second = src.Token().Register([&] { secondRan = true; });
    src.Cancel();
    EXPECT_FALSE(secondRan);
}

TEST(CancellationTest, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
    CancellationSource a, b;
    auto linked = CancellationSource::CreateLinked({a.Token(), b.Token()});
    linked.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());
    // A fresh child is needed, since the first one is already cancelled and would prove nothing
    // about b.
    auto linked2 = CancellationSource::CreateLinked({a.Token(), b.Token()});
    b.Cancel();
    EXPECT_TRUE(linked2.IsCancellationRequested());
    auto already = CancellationSource::CreateLinked({b.Token()});
    EXPECT_TRUE(already.IsCancellationRequested());
}

TEST(CancellationTest, ALinkedSourceDroppedBeforeItsParentLeavesNothingBehind) {
    CancellationSource parent;
    { auto linked = CancellationSource::CreateLinked({parent.Token()}); }
    parent.Cancel();  // must not touch the dead child
    SUCCEED();
}

TEST(CallbacksTest, RemovalDuringInvokeSkipsUnreachedAndAdditionsWaitForNextInvoke) {
    Callbacks<int> cbs;
    std::vector<int> seen;
    Callbacks<int>::Id second = 0;
    cbs.Add([&](int v) {
        seen.push_back(v);
        cbs.Remove(second);
        cbs.Add([&](int w) { seen.push_back(w * 10); });
    });
    second = cbs.Add([&](int v) { seen.push_back(-v); });
    cbs.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    seen.clear();
    // The first callback gives 2 and the one added during Invoke(1) gives 20. This pass adds
    // another, which waits in turn.
    cbs.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

}  // namespace
}  // namespace engine
