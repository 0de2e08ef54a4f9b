#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/StoreAutoSave.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

TEST(StoreAutoSaveTest, FocusLossAndQuitFlushAfterTheGameHasWritten) {
    auto path = std::filesystem::path(::testing::TempDir()) / "autosave-test.db";
    std::filesystem::remove(path);
    {
        testing::TestApp t;
        auto store = KeyValueStore::Open(path);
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

}  // namespace
}  // namespace engine
