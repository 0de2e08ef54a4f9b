/*
 * Forwards the App's pause callback to the handler from Awake until OnDestroy, dropping it when no
 * handler is set.
 */
#include "foundation/app/AppPauseEventProvider.h"

namespace Services::AppState {

void AppPauseEventProvider::Awake() {
    _app = &engine::App::Current();
    _pause = _app->OnPause.Add([this](bool pauseStatus) { HandlePause(pauseStatus); });
}

void AppPauseEventProvider::OnDestroy() {
    // Touches the kept App only while it is still the current one.
    if (_app && engine::App::TryCurrent() == _app) _app->OnPause.Remove(_pause);
    _app = nullptr;
}

void AppPauseEventProvider::HandlePause(bool pauseStatus) {
    if (_handler) _handler(pauseStatus);
}

}  // namespace Services::AppState
