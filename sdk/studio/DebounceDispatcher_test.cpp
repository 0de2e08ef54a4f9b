/*
 * Drives the dispatcher on the test app's clock, moved by hand through Ms, and checks what ran by
 * reading a list or a key-value store. New lambdas make unequal actions, so a burst shrinks to its
 * last call, while the same object and method make equal ones that run once per dispatch. The
 * later tests cover early runs on focus loss, quit and destruction, the order against the store's
 * flush, and a throwing action.
 */
#include "sdk/studio/DebounceDispatcher.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/KeyValueStore.h"
#include "engine/data/StoreAutoSave.h"
#include "engine/testing/TestApp.h"

namespace TirvelSdk {
namespace {

// A Listener built from the same object and method compares equal to the one before, so a later
// dispatch does not cancel an earlier one.
struct Writer {
    std::vector<std::string> runs;
    void Write() { runs.push_back("same"); }
};

class DebounceDispatcherTest : public ::testing::Test {
protected:
    void Ms(int ms) { t.Seconds(ms / 1000.0); }

    engine::testing::TestApp t;
    std::vector<std::string> runs;
};

TEST_F(DebounceDispatcherTest, NewActionsRunOnlyTheLastOfABurstAfterTheDelay) {
    DebounceDispatcher dispatcher(200);
    for (const char* name : {"first", "second", "third"}) {
        dispatcher.Dispatch(DebounceDispatcher::Action([this, name] { runs.push_back(name); }));
        // Dispatches fall at 0, 100 and 200 ms, so the clock stands at 300 after the loop and the
        // third action is due at 400.
        Ms(100);
    }
    EXPECT_TRUE(runs.empty());
    Ms(80);
    EXPECT_TRUE(runs.empty());  // 180 ms after the third
    Ms(40);
    EXPECT_EQ(runs, std::vector<std::string>{"third"});
    Ms(500);
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_FALSE(dispatcher.HasPending());
}

TEST_F(DebounceDispatcherTest, TheSameActionRunsOnceForEveryDispatch) {
    DebounceDispatcher dispatcher(200);
    Writer writer;
    for (int i = 0; i < 3; ++i) {
        dispatcher.Dispatch(DebounceDispatcher::Action(&writer, &Writer::Write));
        Ms(100);
    }
    EXPECT_EQ(writer.runs.size(), 2u);  // the first two were due at 200 and 300 ms
    // The clock goes to 350 and then to 450 ms; the third run is due at 400.
    Ms(50);
    EXPECT_EQ(writer.runs.size(), 2u);
    Ms(100);
    EXPECT_EQ(writer.runs.size(), 3u);
}

TEST_F(DebounceDispatcherTest, WaitingWritesRunOnFocusLossOnQuitAndWhenTheDispatcherGoes) {
    auto store = engine::KeyValueStore::OpenInMemory();
    engine::StoreAutoSave autosave(t.app(), store);
    {
        DebounceDispatcher dispatcher(500);
        dispatcher.Dispatch(DebounceDispatcher::Action([&] { store.SetString("k", "on focus loss"); }));
        Ms(100);
        t.app().RaiseFocus(false);
        EXPECT_EQ(store.GetString("k"), "on focus loss");
        EXPECT_FALSE(dispatcher.HasPending());
        Ms(600);  // the delayed run is no longer due
        store.SetString("k", "changed");
        Ms(600);
        EXPECT_EQ(store.GetString("k"), "changed");

        dispatcher.Dispatch(DebounceDispatcher::Action([&] { store.SetString("k", "on quit"); }));
        t.app().RaiseFocus(true);
        t.app().RaiseQuit();
        EXPECT_EQ(store.GetString("k"), "on quit");

        dispatcher.Dispatch(DebounceDispatcher::Action([&] { store.SetString("k", "on destruction"); }));
    }
    EXPECT_EQ(store.GetString("k"), "on destruction");
    // The delayed run wakes after its dispatcher is gone; it holds the shared state itself and
    // finds its ticket settled.
    Ms(600);
}

TEST_F(DebounceDispatcherTest, AWriteWaitingAtFocusLossIsOnDiskAfterTheStoreFlush) {
    const auto file = std::filesystem::temp_directory_path() / ("pet-debounce-" + std::to_string(::getpid()) + ".db");
    {
        auto store = engine::KeyValueStore::Open(file);
        engine::StoreAutoSave autosave(t.app(), store);
        DebounceDispatcher dispatcher(200);
        dispatcher.Dispatch(DebounceDispatcher::Action([&] { store.SetString("k", "written"); }));
        t.app().RaiseFocus(false);
        // Opening the file a second time shows that the write has left the first store's memory.
        EXPECT_EQ(engine::KeyValueStore::Open(file).GetString("k"), "written");
    }
    std::filesystem::remove(file);
}

TEST_F(DebounceDispatcherTest, AFailingActionIsLoggedAndTheNextStillRuns) {
    DebounceDispatcher dispatcher(50);
    dispatcher.Dispatch(DebounceDispatcher::Action([] { throw std::runtime_error("disk full"); }));
    Ms(100);
    // The failed run settled its ticket before throwing, so this dispatch starts afresh with
    // ticket 2.
    dispatcher.Dispatch(DebounceDispatcher::Action([this] { runs.push_back("ok"); }));
    Ms(100);
    EXPECT_EQ(runs, std::vector<std::string>{"ok"});
}

}  // namespace
}  // namespace TirvelSdk
