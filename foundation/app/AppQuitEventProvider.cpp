/*
 * Forwards the App's quitting callback to the handler, if set, between Awake and OnDestroy.
 */
#include "foundation/app/AppQuitEventProvider.h"

namespace Services::AppState {

void AppQuitEventProvider::Awake() {
    _app = &engine::App::Current();
    _quitting = _app->OnQuitting.Add([this] { HandleQuitting(); });
}

void AppQuitEventProvider::OnDestroy() {
    // Skips removal when that App is no longer current.
    if (_app && engine::App::TryCurrent() == _app) _app->OnQuitting.Remove(_quitting);
    _app = nullptr;
}

void AppQuitEventProvider::HandleQuitting() {
    if (_handler) _handler();
}

}  // namespace Services::AppState
