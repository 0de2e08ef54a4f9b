/*
 * Runs StoreAutoSave against a test app and a real database file. What was flushed is checked by
 * opening the same path a second time, because the first store would also return values that are
 * still pending.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/data/StoreAutoSave.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

std::filesystem::path FreshPath(const char* name) {
    // The process id keeps runs of other builds on the machine apart.
    auto path = std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + "-" + name);
    // The store may leave write-ahead files beside the database; a stale one must not feed old
    // data into a new run.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    return path;
}

TEST(StoreAutoSaveTest, FocusLossAndQuitFlushAfterTheGameHasWritten) {
    auto path = FreshPath("autosave-test.db");
    {
        testing::TestApp t;
        auto store = KeyValueStore::Open(path);
        // Declared last, so it is destroyed first and can still remove its callbacks from the live
        // app.
        StoreAutoSave autosave(t.app(), store);
        // A game handler subscribed after the auto-save still writes before the flush.
        t.app().OnFocusChanged.Add([&](bool focused) {
            if (!focused) store.SetInt("written-on-blur", 1);
        });
        t.app().OnQuitting.Add([&] { store.SetInt("written-on-quit", 2); });
        t.app().RaiseFocus(false);
        {
            auto other = KeyValueStore::Open(path);
            EXPECT_EQ(other.GetInt("written-on-blur"), 1) << "focus loss flushed";
        }
        t.app().RaiseFocus(true);
        t.app().RaiseQuit();
        auto reopened = KeyValueStore::Open(path);
        EXPECT_EQ(reopened.GetInt("written-on-quit"), 2);
    }
}

TEST(StoreAutoSaveTest, PlayIsFlushedEveryPeriodWithWhatThePeriodicHandlersWrite) {
    auto path = FreshPath("autosave-periodic-test.db");
    testing::TestApp t;
    auto store = KeyValueStore::Open(path);
    StoreAutoSave autosave(t.app(), store, 5);
    int periodic = 0, focus = 0, pause = 0;
    t.app().OnPeriodicSave.Add([&] { store.SetInt("saves", ++periodic); });
    t.app().OnFocusChanged.Add([&](bool) { ++focus; });
    t.app().OnPause.Add([&](bool) { ++pause; });
    const auto onDisk = [&] { return KeyValueStore::Open(path).GetInt("saves"); };

    store.SetInt("play", 1);
    // 240 steps of 1/60 s make 4 s, short of the 5 s period.
    for (int i = 0; i < 4 * 60; ++i) t.app().Step(1.0f / 60);
    EXPECT_EQ(periodic, 0) << "nothing before a whole period";
    EXPECT_EQ(onDisk(), 0);
    // This brings the total to 301 steps, about 5.02 s; the one step beyond 300 allows for
    // rounding in the summed float deltas.
    for (int i = 0; i < 61; ++i) t.app().Step(1.0f / 60);
    EXPECT_EQ(periodic, 1);
    EXPECT_EQ(onDisk(), 1) << "the handlers' writes are in the flush that follows them";
    EXPECT_EQ(KeyValueStore::Open(path).GetInt("play"), 1);
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(focus + pause, 0) << "a periodic save is no focus or pause change";

    // A paused app has nothing to save; the count resumes with play.
    t.app().RaisePause(true);
    // Ten seconds would be two whole periods if paused time counted.
    for (int i = 0; i < 10 * 60; ++i) t.app().Step(1.0f / 60);
    EXPECT_EQ(periodic, 1);
    t.app().RaisePause(false);
    // Again one period plus a spare step, enough for exactly one more save.
    for (int i = 0; i < 5 * 60 + 1; ++i) t.app().Step(1.0f / 60);
    EXPECT_EQ(periodic, 2);
    EXPECT_EQ(onDisk(), 2);
}

}  // namespace
}  // namespace engine
