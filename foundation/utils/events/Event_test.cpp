/*
 * Pins down the contract of events and listeners: call order, duplicates, removal, changes during
 * an invocation, exceptions and arguments. Receivers append their calls to a shared log, and each
 * test compares that log with the expected order. Listeners are mostly made anew for removal, so
 * the tests also show that two listeners built from the same receiver and member count as equal.
 */
#include "contracts/foundation/utils/events/Event.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/utils/events/InvokableEvent.h"

namespace Utils::Events {
namespace {

using Log = std::vector<std::string>;

// Writes entries such as "r1.A", so the log shows both the receiver and the member. The log is
// borrowed and must outlive the receiver.
struct Receiver {
    std::string name;
    Log* log;
    void A() { log->push_back(name + ".A"); }
    void B() { log->push_back(name + ".B"); }
};

// A holder in the house convention: fires the owner form, hands out the subscriber form.
class Holder {
public:
    // Callers get the base type, through which they add and remove listeners; invoking stays with
    // the holder.
    Event<>& OnPing() { return _onPing; }
    void Ping() const { _onPing.Invoke(); }

private:
    InvokableEvent<> _onPing;
};

class EventTest : public ::testing::Test {
public:
    Log log;
    Receiver r1{"r1", &log};
    Receiver r2{"r2", &log};
    Holder holder;

    // Each listener is made anew at every use, as receivers do when they remove in their teardown.
    Listener<> Make(const std::string& which) {
        // Equality has to come from the receiver and the member, since each call returns a new
        // object.
        if (which == "r1.A") return {&r1, &Receiver::A};
        if (which == "r1.B") return {&r1, &Receiver::B};
        if (which == "r2.A") return {&r2, &Receiver::A};
        // An empty listener, which both adding and removing must ignore.
        if (which == "absent") return {};
        ADD_FAILURE() << "unknown listener " << which;
        return {};
    }
    Log Fire() {
        // Clearing first limits the result to this one invocation.
        log.clear();
        holder.Ping();
        return log;
    }
};

// A table of add and remove steps with the calls expected afterwards. The telling case is A, B, A
// minus A: the result A, B shows that removal takes the last match, as taking the first would give
// B, A.
TEST_F(EventTest, AddAndRemoveRules) {
    struct Step {
        bool add;
        const char* listener;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Log calls;
    };
    const std::vector<Case> cases = {
        {"no listeners", {}, {}},
        {"added twice, called twice", {{true, "r1.A"}, {true, "r1.A"}}, {"r1.A", "r1.A"}},
        {"added twice, removed once", {{true, "r1.A"}, {true, "r1.A"}, {false, "r1.A"}}, {"r1.A"}},
        {"A B A minus A keeps the first A",
         {{true, "r1.A"}, {true, "r1.B"}, {true, "r1.A"}, {false, "r1.A"}},
         {"r1.A", "r1.B"}},
        {"removing the only listener", {{true, "r1.A"}, {false, "r1.A"}}, {}},
        {"removing what was never added", {{true, "r1.A"}, {false, "r1.B"}, {false, "r2.A"}}, {"r1.A"}},
        {"removing from an empty event", {{false, "r1.A"}}, {}},
        {"same member on another receiver stays",
         {{true, "r1.A"}, {true, "r2.A"}, {false, "r1.A"}},
         {"r2.A"}},
        {"absent listeners change nothing", {{true, "absent"}, {true, "r1.A"}, {false, "absent"}}, {"r1.A"}},
        {"order of registration", {{true, "r2.A"}, {true, "r1.B"}, {true, "r1.A"}}, {"r2.A", "r1.B", "r1.A"}},
    };
    for (const auto& c : cases) {
        // A new holder for each case keeps listeners from leaking into the next one.
        Holder fresh;
        for (const auto& step : c.steps) {
            if (step.add)
                fresh.OnPing().AddListener(Make(step.listener));
            else
                fresh.OnPing().RemoveListener(Make(step.listener));
        }
        log.clear();
        fresh.Ping();
        EXPECT_EQ(log, c.calls) << c.name;
    }
}

// An invocation works on the listeners present when it began. One removed meanwhile is still
// called, one added meanwhile is not, and both changes show in the next invocation.
TEST_F(EventTest, ChangesDuringAnInvocationTakeEffectFromTheNextOne) {
    // Each case registers "first", r1.A and r2.A; what "first" does on its first call runs mid-invocation.
    struct Case {
        const char* name;
        std::function<void(EventTest&, Holder&, const Listener<>& first)> duringFirstCall;
        Log firstInvoke;
        Log secondInvoke;
    };
    const std::vector<Case> cases = {
        {"a later listener removed by an earlier one is still called",
         [](EventTest& t, Holder& h, const Listener<>&) { h.OnPing().RemoveListener(t.Make("r2.A")); },
         {"first", "r1.A", "r2.A"},
         {"first", "r1.A"}},
        {"a listener added meanwhile waits for the next invocation",
         [](EventTest& t, Holder& h, const Listener<>&) { h.OnPing().AddListener(t.Make("r1.B")); },
         {"first", "r1.A", "r2.A"},
         {"first", "r1.A", "r2.A", "r1.B"}},
        {"the running listener removing itself",
         [](EventTest&, Holder& h, const Listener<>& first) { h.OnPing().RemoveListener(first); },
         {"first", "r1.A", "r2.A"},
         {"r1.A", "r2.A"}},
    };
    for (const auto& c : cases) {
        Holder h;
        bool done = false;
        // Declared before it is assigned because the lambda captures it by reference and passes it
        // on, which lets the listener remove itself.
        Listener<> first;
        first = Listener<>([&] {
            log.push_back("first");
            if (done) return;
            // Set before the change is made, so the second invocation only logs and its calls show
            // the effect of a single change.
            done = true;
            c.duringFirstCall(*this, h, first);
        });
        h.OnPing().AddListener(first);
        h.OnPing().AddListener(Make("r1.A"));
        h.OnPing().AddListener(Make("r2.A"));
        // Both rounds use the same holder; the second shows what the change in the first left
        // behind.
        for (const auto& expected : {c.firstInvoke, c.secondInvoke}) {
            log.clear();
            h.Ping();
            EXPECT_EQ(log, expected) << c.name;
        }
    }
}

// The exception leaves through Ping and the listeners after the thrower are not called. All stay
// registered, so once the flag is cleared the next invocation reaches r2.A too.
TEST_F(EventTest, AFailingListenerEndsThatInvocationOnly) {
    bool fail = true;
    holder.OnPing().AddListener(Make("r1.A"));
    // Captures the flag by reference, so the test can stop the failure without replacing the
    // listener.
    holder.OnPing().AddListener(Listener<>([&] {
        log.push_back("thrower");
        if (fail) throw std::runtime_error("listener failed");
    }));
    holder.OnPing().AddListener(Make("r2.A"));

    log.clear();
    EXPECT_THROW(holder.Ping(), std::runtime_error);
    EXPECT_EQ(log, (Log{"r1.A", "thrower"}));

    fail = false;
    EXPECT_EQ(Fire(), (Log{"r1.A", "thrower", "r2.A"}));
}

// Members taking the argument by value and by reference can listen to the same event. After by
// value, by reference, by value, the removal drops the last, and Invoke(7) leaves 7 and then 70.
TEST(EventOfTTest, EveryListenerGetsTheSameArgument) {
    struct Scores {
        std::vector<int> seen;
        void ByValue(int value) { seen.push_back(value); }
        // The factor of ten tells the two members' entries apart, so the result shows the order as
        // well.
        void ByReference(const int& value) { seen.push_back(value * 10); }
    } scores;
    InvokableEvent<int> onScoreChange;
    Event<int>& subscriberSide = onScoreChange;
    subscriberSide.AddListener({&scores, &Scores::ByValue});
    subscriberSide.AddListener({&scores, &Scores::ByReference});
    subscriberSide.AddListener({&scores, &Scores::ByValue});
    subscriberSide.RemoveListener({&scores, &Scores::ByValue});

    onScoreChange.Invoke(7);
    EXPECT_EQ(scores.seen, (std::vector<int>{7, 70}));
}

// Checks that a lambda bound to a key can be removed without keeping the listener that was added.
TEST(EventOfTTest, KeyedLambdaIsRemovedByOneMadeAgainFromTheSameExpression) {
    struct Screen {
        InvokableEvent<std::string>* tabs;
        std::vector<std::string> selected;
        // The teardown step removes with a listener made anew, as with a member.
        Listener<std::string> OnSelect() {
            // Adding and removing both come through this expression, so the two listeners share
            // the key and the lambda's type; the same lambda written out at two places would have
            // two types.
            return Listener<std::string>(this, [this](const std::string& tab) { selected.push_back(tab); });
        }
        void Initialize() { tabs->AddListener(OnSelect()); }
        void Dispose() { tabs->RemoveListener(OnSelect()); }
    };
    InvokableEvent<std::string> onSelect;
    Screen screen{&onSelect, {}};
    screen.Initialize();
    onSelect.Invoke("games");
    screen.Dispose();
    // Sent after Dispose, so "shop" must not appear in the list.
    onSelect.Invoke("shop");
    EXPECT_EQ(screen.selected, (std::vector<std::string>{"games"}));
}

}  // namespace
}  // namespace Utils::Events
