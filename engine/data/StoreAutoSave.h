#pragma once
// Flushes a store when the app loses focus and when it quits, after the game's own handlers have
// written their values (the App's "after" callbacks run once every ordinary handler is done), and every
// few seconds of play, so that a killed or crashed session loses seconds, not the whole session: the App's
// OnPeriodicSave handlers write first, then whatever is pending is flushed in one transaction.
#include "engine/core/App.h"
#include "engine/data/KeyValueStore.h"

namespace engine {

class StoreAutoSave {
public:
    static constexpr double kDefaultPeriodSeconds = 5;

    // periodSeconds of unscaled time between periodic saves; 0 or less: none. No periodic save runs
    // while the app is paused (a suspended app has nothing new to write).
    StoreAutoSave(App& app, KeyValueStore& store, double periodSeconds = kDefaultPeriodSeconds);
    ~StoreAutoSave();
    StoreAutoSave(const StoreAutoSave&) = delete;
    StoreAutoSave& operator=(const StoreAutoSave&) = delete;

private:
    void Tick();

    App& app_;
    KeyValueStore& store_;
    double period_;
    double sinceSave_ = 0;
    bool announced_ = false;  // the first periodic save is logged, the others are not
    Callbacks<bool>::Id focus_;
    Callbacks<>::Id quit_;
    App::TickId tick_ = 0;
};

}  // namespace engine
