#pragma once
// The first state: once the main screen shows and the player is where talking makes sense (the tutorial
// far enough, no modal, the pet tab in the mood context), the microphone is used if it is granted, or
// asked for at most once a run, and a limited number of times in all.
#include <memory>
#include <string_view>

#include "care/speech/AudioRepeaterState.h"
#include "care/speech/ISpeechScreens.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/StackScreen.h"

namespace engine {
class IPermissions;
class KeyValueStore;
}  // namespace engine
namespace Navigation {
class NavigatorObserver;
class QueueNavigator;
}  // namespace Navigation
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Settings {
class ISettingsService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace Game::Care::Speech {

class AudioRepeaterStateMachine;

class CheckPermissionState final : public AudioRepeaterState {
public:
    static constexpr std::string_view REQUESTS_COUNT_KEY = "REC_N_SPEECH/REQUESTS_COUNT";
    static constexpr std::string_view kEarlyKey = "recordAndSpeechEarlyPermission";
    static constexpr std::string_view kAfterSquishingKey = "recordAndSpeechPermissionAfterSquishing";
    static constexpr std::string_view kRequestsLimitKey = "recordAndSpeechPermissionRequests";

    void Inject(engine::Injector& in);
    void Enter() override;
    void Exit() override { _cancellationTokenSource.Cancel(); }

private:
    engine::Task<> WaitForMainScreen();
    engine::Task<> CheckPermission();
    bool MayAsk() const;
    bool TutorialAllows() const;

    std::shared_ptr<::Services::Settings::ISettingsService> _settingsService;
    std::shared_ptr<Navigation::QueueNavigator> _modalNavigator;
    std::weak_ptr<AudioRepeaterStateMachine> _machine;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Navigation::NavigatorObserver> _navigatorObserver;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::IPermissions> _permissions;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<ISpeechScreens> _screens;
    engine::Ref<Navigation::StackScreen> _mainScreen;
    engine::CancellationSource _cancellationTokenSource;
};

}  // namespace Game::Care::Speech
