/*
 * Ties a store's Save to three App events: focus loss, quitting and an end-of-frame tick that
 * counts play time.
 */
#include "engine/data/StoreAutoSave.h"

#include "engine/core/Log.h"

namespace engine {

StoreAutoSave::StoreAutoSave(App& app, KeyValueStore& store, double periodSeconds)
    : app_(app), store_(store), period_(periodSeconds) {
    focus_ = app.OnAfterFocusChanged.Add([this](bool focused) {
        if (focused) return;
        store_.Save();
        sinceSave_ = 0;
    });
    quit_ = app.OnAfterQuitting.Add([this] { store_.Save(); });
    // After the frame's updates, so that what the frame changed is in this save.
    if (period_ > 0) tick_ = app.AddTick(Phase::EndOfFrame, 1000, [this] { Tick(); });
}

// The callbacks capture this, so they must go before the object does; the app has to outlive it.
StoreAutoSave::~StoreAutoSave() {
    app_.OnAfterFocusChanged.Remove(focus_);
    app_.OnAfterQuitting.Remove(quit_);
    if (tick_) app_.RemoveTick(tick_);
}

void StoreAutoSave::Tick() {
    if (app_.IsPaused() || app_.QuitRequested()) return;
    sinceSave_ += app_.GetTime().unscaledDeltaTime;
    if (sinceSave_ < period_) return;
    // Time beyond the period is dropped, not carried over.
    sinceSave_ = 0;
    app_.OnPeriodicSave.Invoke();
    // Checked after the handlers ran, so their writes count as pending.
    if (store_.HasPendingChanges() && store_.Save() && !announced_) {
        announced_ = true;
        Log::Info("The play so far is saved; this repeats every {} s of play", period_);
    }
}

}  // namespace engine
