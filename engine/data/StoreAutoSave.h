#pragma once
// Flushes a store when the app loses focus and when it quits, after the game's own handlers have
// written their values (the App's "after" callbacks run once every ordinary handler is done).
#include "engine/core/App.h"
#include "engine/data/KeyValueStore.h"

namespace engine {

class StoreAutoSave {
public:
    StoreAutoSave(App& app, KeyValueStore& store);
    ~StoreAutoSave();
    StoreAutoSave(const StoreAutoSave&) = delete;
    StoreAutoSave& operator=(const StoreAutoSave&) = delete;

private:
    App& app_;
    Callbacks<bool>::Id focus_;
    Callbacks<>::Id quit_;
};

}  // namespace engine
