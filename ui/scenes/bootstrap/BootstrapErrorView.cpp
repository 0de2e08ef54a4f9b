/*
 * Waits for the start-up failure signal and then swaps the progress display for a message naming
 * the failed step. Awake needs the signal bus already injected.
 */
#include "ui/scenes/bootstrap/BootstrapErrorView.h"

namespace UI::Scenes::Bootstrap {

using ::Services::Bootstrap::BootstrapFailedSignal;

std::string BootstrapErrorView::MessageFor(const std::string& step) {
    return "The game could not start.\nThis step failed: " + step + ".\nPlease restart the game.";
}

void BootstrapErrorView::SetUp(engine::GameObject* progress, engine::Text* message) {
    _progress = progress;
    _message = message;
}

void BootstrapErrorView::Awake() {
    if (engine::Text* message = _message.Get()) message->GetGameObject()->SetActive(false);
    _signalBus->Subscribe<BootstrapFailedSignal>(this, &BootstrapErrorView::HandleFailure);
    _isSubscribed = true;
}

void BootstrapErrorView::OnDestroy() {
    // If Awake never ran there is no subscription, and the bus may be null, so it is left alone.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _signalBus->TryUnsubscribe<BootstrapFailedSignal>(this, &BootstrapErrorView::HandleFailure);
}

void BootstrapErrorView::HandleFailure(const BootstrapFailedSignal& signal) {
    // Hidden first, because the scene lays the message over the same area.
    if (engine::GameObject* progress = _progress.Get()) progress->SetActive(false);
    if (engine::Text* message = _message.Get()) {
        message->SetText(MessageFor(signal.step));
        message->GetGameObject()->SetActive(true);
    }
}

}  // namespace UI::Scenes::Bootstrap
