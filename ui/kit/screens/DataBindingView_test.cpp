/*
 * Drives a DataBindingView through real frames of a test application and records which values
 * reach the setters. Two bindings are followed side by side, one with an ordinary inequality
 * comparator and one whose comparator always refuses, which separates polling from setting. The
 * later steps check pausing and disabling one after the other.
 */
#include "ui/kit/screens/DataBindingView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"

namespace UI::Kit::Screens {
namespace {

class View final : public DataBindingView {};

struct Binding {
    int model = 1;
    int previousSeen = -1;  // what the comparator was given as the previous value
    std::vector<int> set;
};

TEST(DataBindingViewTest, SyncsFirstThenFollowsTheComparatorWhileRunning) {
    engine::testing::TestApp t;
    auto* view = engine::GameObject::Create("View")->AddComponent<View>();
    Binding changed, never;
    view->BindData<int>([&] { return changed.model; }, [&](const int& v) { changed.set.push_back(v); },
                        [](const int& a, const int& b) { return a != b; });
    view->BindData<int>([&] { return never.model; }, [&](const int& v) { never.set.push_back(v); },
                        [&](const int& previous, const int&) {
                            never.previousSeen = previous;
                            return false;
                        });
    // No frame has run yet, so this 1 can come only from BindData itself.
    EXPECT_EQ(changed.set, std::vector<int>{1}) << "first sync at once";
    EXPECT_EQ(never.set, std::vector<int>{1});

    changed.model = never.model = 2;
    t.Frame();
    changed.model = never.model = 3;
    t.Frame();
    EXPECT_EQ(changed.set, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(never.set, std::vector<int>{1}) << "a false comparator never sets";
    // In the second frame the comparator gets 2, read in the first, although the setter last
    // received 1.
    EXPECT_EQ(never.previousSeen, 2) << "but the previous value follows the getter";

    view->PauseBindings();
    changed.model = 4;
    t.Frame();
    // Resumed before the object is switched off, so the next frame tests disabling and not the
    // pause.
    view->ResumeBindings();
    view->GetGameObject()->SetActive(false);
    changed.model = 5;
    t.Frame();
    EXPECT_EQ(changed.set, (std::vector<int>{1, 2, 3})) << "nothing while paused or disabled";
    view->GetGameObject()->SetActive(true);
    t.Frame();
    // The 4 is absent because the model had moved on to 5 before bindings were polled again.
    EXPECT_EQ(changed.set, (std::vector<int>{1, 2, 3, 5}));
}

}  // namespace
}  // namespace UI::Kit::Screens
