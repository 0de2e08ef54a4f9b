/*
 * Funnels three endings, the system's answer, a close and the modal's destruction, into one
 * completion source: the first to complete it wins and later attempts change nothing. Awake hooks
 * up the allow button and starts the wait for the close buttons; a tap then passes through
 * HandleSettingsButtonClick to HandleAndroid, which waits for the answer and closes the modal.
 */
#include "ui/screens/microphone/MicrophoneRequestModal.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/platform/IPermissions.h"
#include "engine/ui/Button.h"
#include "foundation/utils/permissions/AndroidPermissionRequester.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace UI::Screens::Microphone {

void MicrophoneRequestModal::Inject(engine::Injector& in) {
    // Analytics and remote config are optional, and their users check for null. The container is
    // not: HandleAndroid uses it unchecked, so injection must come before a tap.
    in.TryResolve(_analyticsService);
    in.TryResolve(_remoteConfigService);
    _container = in.GetContainer().shared_from_this();
}

void MicrophoneRequestModal::Awake() {
    if (engine::Button* allow = _modalButton.Get())
        _allowListener = allow->OnClick().Add([this] { HandleSettingsButtonClick(); });
    Track("shown");
    // Hide first, then start the routine: with no delay it may show the buttons at once, and
    // hiding afterwards would leave them hidden.
    SetCloseButtonsShown(false);
    engine::Routines::Start(this, [this] { return ShowCloseButtonsAfterDelay(); }).Forget();
}

void MicrophoneRequestModal::OnDestroy() {
    // The listener captures this, so it must not outlive the modal; the button itself may already
    // be gone.
    if (engine::Button* allow = _modalButton.Get()) allow->OnClick().Remove(_allowListener);
    _permissionRequestTCS.TrySetException(std::make_exception_ptr(std::runtime_error(std::string(POPUP_CLOSED))));
}

engine::Task<> MicrophoneRequestModal::ShowCloseButtonsAfterDelay() {
    // Without a readable delay the buttons come back at once: a modal that cannot be closed traps the player.
    double delay = 0;
    try {
        if (_remoteConfigService) delay = _remoteConfigService->GetValue(CLOSE_BUTTON_DELAY_KEY).DoubleValue();
    } catch (const std::exception& e) {
        engine::Log::Error("MicrophoneRequestModal: \"{}\" unreadable: {}", CLOSE_BUTTON_DELAY_KEY, e.what());
    }
    // A configured 1.5 waits a second and a half; zero or a negative value skips the wait.
    if (delay > 0) co_await engine::Delay(static_cast<float>(delay));
    SetCloseButtonsShown(true);
}

void MicrophoneRequestModal::SetCloseButtonsShown(bool shown) {
    for (const engine::Ref<engine::Button>& ref : _closeButtons)
        if (engine::Button* button = ref.Get()) button->GetGameObject()->SetActive(shown);
}

void MicrophoneRequestModal::HandleSettingsButtonClick() {
    // The system dialog is asked for once; a second tap while it is open or after the answer does nothing.
    if (_isAllowPressed || IsClosing() || _permissionRequestTCS.IsCompleted()) return;
    // Set before the routine starts, so a second tap during the request stops at the guard above.
    _isAllowPressed = true;
    Track("allow_pressed");
    HandleIOS();
    engine::Routines::Start(this, [this] { return HandleAndroid(); }).Forget();
}

engine::Task<> MicrophoneRequestModal::HandleAndroid() {
    // Held in the coroutine's frame, so the requester lives until its answer arrives.
    const auto requester = _container->Instantiate<Utils::Permissions::AndroidPermissionRequester>();
    const bool granted = co_await requester->GrantPermission(std::string(engine::IPermissions::Microphone));
    // Fails when a close came first; the late answer is then neither tracked nor followed by a
    // second Close.
    if (!_permissionRequestTCS.TrySetResult(granted)) co_return;
    Track(granted ? "native_accept" : "native_decline");
    Close();
}

void MicrophoneRequestModal::HandleCloseButtonClick() {
    if (IsClosing() || _permissionRequestTCS.IsCompleted()) return;
    Track("close_pressed");
    // Completed before Close, so the attempt in OnDestroy finds the outcome already settled.
    _permissionRequestTCS.TrySetException(std::make_exception_ptr(std::runtime_error(std::string(POPUP_CLOSED))));
    Close();
}

void MicrophoneRequestModal::Track(const char* action) {
    if (_analyticsService) _analyticsService->TrackEvent(ANALYTICS_CATEGORY, action);
}

}  // namespace UI::Screens::Microphone
