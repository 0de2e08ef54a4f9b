#include "engine/data/StoreAutoSave.h"

namespace engine {

StoreAutoSave::StoreAutoSave(App& app, KeyValueStore& store) : app_(app) {
    focus_ = app.OnAfterFocusChanged.Add([&store](bool focused) {
        if (!focused) store.Save();
    });
    quit_ = app.OnAfterQuitting.Add([&store] { store.Save(); });
}

StoreAutoSave::~StoreAutoSave() {
    app_.OnAfterFocusChanged.Remove(focus_);
    app_.OnAfterQuitting.Remove(quit_);
}

}  // namespace engine
