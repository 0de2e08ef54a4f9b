#pragma once
// Asks the player to allow the microphone. The allow button asks the operating system once and hands its
// answer back through `GetPermissionStatus()`; closing the modal fails the result with "Popup closed",
// and so does the modal going away unanswered, so a caller never waits forever. The close buttons stay
// hidden for the first "recordAndSpeechPermissionCloseButtonDelay" seconds.
#include <memory>
#include <string_view>

#include "engine/async/CompletionSource.h"
#include "engine/async/SharedTask.h"
#include "engine/core/Callbacks.h"
#include "ui/modals/DefaultModal.h"

namespace engine {
class Container;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace UI::Screens::Microphone {

class MicrophoneRequestModal final : public UI::Modals::DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<MicrophoneRequestModal> TypeName{
        "UI.Screens.Microphone.MicrophoneRequestModal"};
    static constexpr std::string_view CLOSE_BUTTON_DELAY_KEY = "recordAndSpeechPermissionCloseButtonDelay";
    static constexpr std::string_view POPUP_CLOSED = "Popup closed";
    static constexpr const char* ANALYTICS_CATEGORY = "mic_popup";

    engine::Ref<engine::Button> _modalButton;

    // True when the permission was granted, false when refused; fails with "Popup closed".
    engine::SharedTask<bool> GetPermissionStatus() const { return _permissionRequestTCS.GetTask(); }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;
    void HandleCloseButtonClick() override;
    void HandleSettingsButtonClick();

private:
    engine::Task<> ShowCloseButtonsAfterDelay();
    void SetCloseButtonsShown(bool shown);
    void HandleIOS() {}
    engine::Task<> HandleAndroid();
    void Track(const char* action);

    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    // The modal's own container, made for it alone, so it is kept alive with the modal.
    std::shared_ptr<engine::Container> _container;
    engine::CompletionSource<bool> _permissionRequestTCS;
    engine::Callbacks<>::Id _allowListener = 0;
    bool _isAllowPressed = false;
};

}  // namespace UI::Screens::Microphone
