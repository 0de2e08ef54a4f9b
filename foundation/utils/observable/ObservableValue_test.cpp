/*
 * Checks what ObservableValue tells its listeners and what it stores. Recorder keeps the (new,
 * old) pairs it hears, and Same and SameChanges compare them so that NaN and signed zero can be
 * expected exactly. The tests go from plain changes to the harder cases: registering twice,
 * setting from inside a listener, a listener that throws, and adding from several threads before
 * one Set.
 */
#include "foundation/utils/observable/ObservableValue.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Utils::Observable {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Change = std::pair<float, float>;  // (new, old)

// Bit-for-bit as far as tests care: NaN matches NaN, and -0 does not match +0.
bool Same(float x, float y) {
    // Plain == would call NaN unequal to itself and -0 equal to +0, so NaN is matched by isnan and
    // zeros are told apart by their sign bit.
    return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y));
}

bool SameChanges(const std::vector<Change>& a, const std::vector<Change>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i].first, b[i].first) || !Same(a[i].second, b[i].second)) return false;
    return true;
}

struct Recorder {
    std::vector<Change> changes;
    void OnChange(float newValue, float oldValue) { changes.emplace_back(newValue, oldValue); }
};

TEST(ObservableValueTest, NotifiesOnlyChanges) {
    struct Case {
        const char* name;
        float initial;
        std::vector<float> sets;
        std::vector<Change> expected;
    };
    // In the row with a repeat, 0.5 to 0.7 reports (0.7, 0.5), the second 0.7 is silent, and going
    // back reports (0.5, 0.7).
    const std::vector<Case> cases = {
        {"construction notifies nobody", 0.5f, {}, {}},
        {"same value", 0.5f, {0.5f}, {}},
        {"a change", 0.5f, {0.7f}, {{0.7f, 0.5f}}},
        {"change, repeat, change back", 0.5f, {0.7f, 0.7f, 0.5f}, {{0.7f, 0.5f}, {0.5f, 0.7f}}},
        {"clamped level staying at 1", 1.0f, {1.0f, 1.0f}, {}},
        {"-0 over +0 is no change", 0.0f, {-0.0f}, {}},
        {"NaN over NaN is no change", kNaN, {kNaN}, {}},
        {"a number over NaN", kNaN, {1.0f}, {{1.0f, kNaN}}},
        {"NaN over a number", 1.0f, {kNaN}, {{kNaN, 1.0f}}},
    };
    for (const auto& c : cases) {
        ObservableValue<float> value(c.initial);
        Recorder recorder;
        value.AddOnChangeListener({&recorder, &Recorder::OnChange});
        for (const float v : c.sets) value.Set(v);
        EXPECT_TRUE(SameChanges(recorder.changes, c.expected)) << c.name;
        // Stored also when it is no change: -0 replaces +0.
        if (!c.sets.empty()) {
            EXPECT_TRUE(Same(value.Value(), c.sets.back())) << c.name;
        }
    }
}

TEST(ObservableValueTest, StoresWithoutListenersToo) {
    ObservableValue<float> value(0.5f);
    value.Set(0.25f);
    EXPECT_EQ(value.Value(), 0.25f);

    // The first listener hears only changes after it was added.
    Recorder recorder;
    value.AddOnChangeListener({&recorder, &Recorder::OnChange});
    // Equal to the stored 0.25, so silent. The next Set must report 0.25 as the old value, which
    // shows that the Set made without listeners was kept.
    value.Set(0.25f);
    value.Set(0.75f);
    EXPECT_TRUE(SameChanges(recorder.changes, {{0.75f, 0.25f}}));
}

TEST(ObservableValueTest, ListenerRegistrationRules) {
    struct Case {
        const char* name;
        int adds;
        int removes;
        int expectedCalls;
    };
    const std::vector<Case> cases = {
        {"added twice, called twice", 2, 0, 2},
        {"added twice, one removal by a listener made anew", 2, 1, 1},
        {"removed as often as added", 2, 2, 0},
        {"removing more often than added", 1, 3, 0},
    };
    for (const auto& c : cases) {
        ObservableValue<int> value(0);
        struct Counter {
            int calls = 0;
            void OnChange(int, int) { ++calls; }
        } counter;
        for (int i = 0; i < c.adds; ++i) value.AddOnChangeListener({&counter, &Counter::OnChange});
        // Each removal builds a new listener that matches by receiver and member. Once none is
        // left, a further removal does nothing.
        for (int i = 0; i < c.removes; ++i) value.RemoveOnChangeListener({&counter, &Counter::OnChange});
        // One change from 0 to 1, so the number of calls equals the registrations left.
        value.Set(1);
        EXPECT_EQ(counter.calls, c.expectedCalls) << c.name;
    }
}

TEST(ObservableValueTest, ASetFromAListenerRunsItsNotificationFirst) {
    ObservableValue<float> value(0.5f);
    std::vector<std::string> log;
    const auto record = [&log](const char* who, float n, float o) {
        log.push_back(std::string(who) + " " + std::to_string(n).substr(0, 3) + "<-" +
                      std::to_string(o).substr(0, 3));
    };
    value.AddOnChangeListener(ValueChangeListener<float>([&](float n, float o) {
        record("first", n, o);
        // The condition ends the recursion: the nested call arrives with 0.9 and sets nothing.
        if (n == 0.7f) value.Set(0.9f);
    }));
    value.AddOnChangeListener(ValueChangeListener<float>([&](float n, float o) { record("second", n, o); }));

    value.Set(0.7f);

    // The nested Set tells both listeners before the outer one reaches the second, which therefore
    // hears 0.7 last although Value() is already 0.9. A listener that needs the latest value has
    // to read Value() and not its argument.
    EXPECT_EQ(log, (std::vector<std::string>{"first 0.7<-0.5", "first 0.9<-0.7", "second 0.9<-0.7",
                                             "second 0.7<-0.5"}));
    EXPECT_EQ(value.Value(), 0.9f);
}

TEST(ObservableValueTest, AThrowingListenerLeavesTheValueStored) {
    ObservableValue<float> value(0.5f);
    Recorder later;
    value.AddOnChangeListener(
        ValueChangeListener<float>([](float, float) { throw std::runtime_error("view failed"); }));
    value.AddOnChangeListener({&later, &Recorder::OnChange});

    // Set stores before it notifies and lets the exception through, so 0.7 stays and the listener
    // added after the throwing one is not reached.
    EXPECT_THROW(value.Set(0.7f), std::runtime_error);
    EXPECT_EQ(value.Value(), 0.7f);
    EXPECT_TRUE(later.changes.empty());
}

TEST(ObservableValueTest, ListenersCanBeAddedFromManyThreadsAtOnce) {
    ObservableValue<int> value(0);
    std::atomic<int> calls{0};
    constexpr int kThreads = 4;
    constexpr int kPerThread = 100;
    {
        // A jthread joins when destroyed, so the end of this block waits for all the adds, and Set
        // runs with none of these threads left.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < kPerThread; ++i)
                    value.AddOnChangeListener(ValueChangeListener<int>([&calls](int, int) { ++calls; }));
            });
    }
    value.Set(1);
    EXPECT_EQ(calls.load(), kThreads * kPerThread);
}

}  // namespace
}  // namespace Utils::Observable
