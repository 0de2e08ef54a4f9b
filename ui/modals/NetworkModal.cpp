/*
 * Lets the player retry the connection, one test at a time. Awake hooks up the button, and a tap
 * passes through HandleTryAgainButtonClick into the coroutine TestConnection. The busy flag and
 * the button's look change together: set before the coroutine starts, and reset after it if the
 * modal still exists.
 */
#include "ui/modals/NetworkModal.h"

#include <exception>
#include <utility>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "sdk/network/INetworkManager.h"

namespace UI::Modals {

void NetworkModal::Inject(engine::Injector& in) {
    DefaultModal::Inject(in);
    in.Resolve(_analyticsService);
    in.Resolve(_networkManager);
}

// Inject must have run before, as the analytics service is used here.
void NetworkModal::Awake() {
    if (engine::Button* button = _tryAgainButton.Get())
        _tryAgainListener = button->OnClick().Add([this] { HandleTryAgainButtonClick(); });
    _analyticsService->TrackEvent("no_internet_modal", "shown");
}

void NetworkModal::OnDestroy() {
    if (engine::Button* button = _tryAgainButton.Get()) button->OnClick().Remove(_tryAgainListener);
    _tryAgainListener = 0;
}

void NetworkModal::HandleTryAgainButtonClick() {
    // Reported ahead of the busy check, so a press during a test is counted although it starts
    // nothing.
    _analyticsService->TrackEvent("no_internet_modal", "try_again_press");
    if (_isTestingConnection) return;
    _isTestingConnection = true;
    ShowTesting(true);
    // Not bound to this modal: the manager removes it during a successful retry, and the retry finishes.
    engine::Routines::Run([self = engine::Ref<NetworkModal>(this), manager = _networkManager] {
        return TestConnection(self, manager);
    }).Forget();
}

void NetworkModal::ShowTesting(bool testing) {
    if (engine::Button* button = _tryAgainButton.Get()) button->SetInteractable(!testing);
    if (engine::Text* label = _tryAgainLabel.Get()) label->SetText(testing ? CheckingText : TryAgainText);
}

engine::Task<> NetworkModal::TestConnection(engine::Ref<NetworkModal> self,
                                            std::shared_ptr<Services::Network::INetworkManager> networkManager) {
    try {
        co_await networkManager->RetryConnection();
    } catch (const std::exception& e) {
        // A failed retry is only logged; the code goes on to the reset below, so the player can
        // try again.
        engine::Log::Error("NetworkModal: the retry failed: {}", e.what());
    }
    // Looked up after the wait, because a successful retry may have removed the modal meanwhile;
    // then nothing is left to reset.
    NetworkModal* modal = self.Get();
    if (!modal) co_return;
    modal->ShowTesting(false);
    modal->_isTestingConnection = false;
}

}  // namespace UI::Modals
