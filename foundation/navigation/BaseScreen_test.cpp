/*
 * Tests the data binder alone, with scripted getter values, and then inside a screen whose
 * bindings are run by the frames of a test app. The table fixes which values reach the setter; the
 * screen test follows one binding through active, paused and active again.
 */
#include "foundation/navigation/BaseScreen.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "foundation/navigation/DataBinder.h"

namespace Navigation {
namespace {

TEST(DataBinderTest, SetsAtConstructionThenWhenTheComparatorSaysSo) {
    struct Case {
        const char* name;
        std::vector<int> values;  // what the getter returns, the first at construction
        bool (*comparator)(const int&, const int&);
        std::vector<int> set;
    };
    // In the rise case 3 is not shown but still becomes the previous value, so the 4 after it
    // counts as a rise and is set, although 5 is on display. Comparing with the last shown value
    // would give {5, 6}.
    const std::vector<Case> cases = {
        {"on change", {1, 1, 2, 2, 3}, [](const int& p, const int& c) { return p != c; }, {1, 2, 3}},
        {"never", {1, 2, 3}, [](const int&, const int&) { return false; }, {1}},
        {"always", {1, 1}, [](const int&, const int&) { return true; }, {1, 1}},
        // Rises only: the previous value is kept also when the view is not updated.
        {"on rise", {5, 3, 4, 4, 6}, [](const int& p, const int& c) { return c > p; }, {5, 4, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t next = 0;
        std::vector<int> set;
        // The constructor takes the first value and each update one more; at() throws if a read
        // goes past the list.
        DataBinder<int> binder([&] { return c.values.at(next++); }, [&](const int& v) { set.push_back(v); },
                               c.comparator);
        while (next < c.values.size()) binder.UpdateBindingData();
        EXPECT_EQ(set, c.set);
    }
}

TEST(DataBinderTest, NeedsAllThreeFunctions) {
    // The check has to come before the getter is called: calling an empty std::function would
    // throw std::bad_function_call instead.
    EXPECT_THROW(DataBinder<int>(
                     nullptr, [](const int&) {}, [](const int&, const int&) { return true; }),
                 std::invalid_argument);
    EXPECT_THROW(DataBinder<int>([] { return 0; }, nullptr, [](const int&, const int&) { return true; }),
                 std::invalid_argument);
    EXPECT_THROW(DataBinder<int>([] { return 0; }, [](const int&) {}, nullptr), std::invalid_argument);
}

class CounterScreen final : public BaseScreen {
public:
    int model = 0;
    std::vector<int> shown;
    // Binding here puts the initial 0 in the list before any frame has run, which the first
    // expectation below relies on.
    void Awake() override {
        BindData<int>([this] { return model; }, [this](const int& v) { shown.push_back(v); },
                      [](const int& p, const int& c) { return p != c; });
    }
};

TEST(BaseScreenTest, BindingsRunAfterEachFrameWhileTheScreenIsActive) {
    engine::testing::TestApp app;
    auto* screen = engine::GameObject::Create("counter")->AddComponent<CounterScreen>();
    EXPECT_EQ(screen->shown, (std::vector<int>{0}));
    screen->model = 1;
    app.Frame();
    EXPECT_EQ(screen->shown, (std::vector<int>{0, 1}));

    screen->OnBecameInactive();
    screen->model = 2;
    app.Frames(2);
    EXPECT_EQ(screen->shown, (std::vector<int>{0, 1})) << "a covered screen does not update its views";

    // The binder still holds 1 from its last read, so the 2 written during the pause counts as a
    // change on the next frame.
    screen->OnBecameActive();
    app.Frame();
    EXPECT_EQ(screen->shown, (std::vector<int>{0, 1, 2}));

    bool completed = false;
    screen->OnAppear([&] { completed = true; });
    EXPECT_TRUE(completed) << "the default transitions complete at once";
    screen->OnDisappear(nullptr);
}

}  // namespace
}  // namespace Navigation
