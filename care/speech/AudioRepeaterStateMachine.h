#pragma once
// Talking to the pet: while its tab shows in an allowed context the microphone is listened to; speech
// is recorded until the player falls silent and the pet repeats it in a higher voice. The machine asks for
// the microphone at the right moment and follows the screens, the modals and the pet's own state to
// decide when listening is allowed; background music plays only while it is not.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "care/speech/AudioRepeaterState.h"
#include "care/speech/IMicrophoneController.h"
#include "care/speech/ISpeechScreens.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/QueueScreen.h"
#include "foundation/navigation/StackScreen.h"
#include "foundation/utils/statemachine/BaseStateMachine.h"
#include "pet/statemachine/QuorbelineStateChangeData.h"

namespace Navigation {
class NavigatorObserver;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::BackgroundMusic {
class IBackgroundMusicManager;
}
namespace Game::Quorbeline {
class QuorbelineInstance;
}

namespace Game::Care::Speech {

class AudioRepeaterStateMachine final : public Utils::StateMachine::BaseStateMachine<AudioRepeaterState>,
                                        public engine::IInitializable {
public:
    static constexpr std::string_view kBlacklistKey = "audioRepeaterScreenBlacklist";
    static constexpr std::string_view kDelaySwitchKey = "recordAndSpeechDelaySwitchContext";

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    // Once the microphone may be used: starts the capture and follows the screens and the pet.
    engine::Task<> SetDependencies();
    void SetRecordAndSpeech(bool isActive);
    bool IsCurrentContextBlacklisted() const;
    int DelaySwitch() const { return _delaySwitch; }
    bool IsEnabled() const { return _isEnable; }
    bool InActiveTab() const { return _inActiveTab; }
    bool IsListeningToScreens() const { return _subscribed; }

    // A take left before it was handed over: the pet stops listening, without the machine hearing of it.
    void ResetListeningPet();

    void HandleChangeContext(Navigation::StackScreen* screen);
    void HandleChangeScreen(Navigation::StackScreen* screen);
    void HandleTabBarChanged(Navigation::StackScreen* tab);
    void HandleChangeModalOnNavigator(Navigation::QueueScreen* modal);
    void HandleChangeState(const Quorbeline::StateMachine::QuorbelineStateChangeData& change);

protected:
    std::shared_ptr<engine::Container> Container() override { return _container.lock(); }
    void SetDefault() override;

private:
    template <class TState>
    bool IsIn() const {
        return dynamic_cast<TState*>(CurrentState().get()) != nullptr;
    }
    template <class TState>
    void Enter() {
        SetState(Utils::StateMachine::BaseState::GetStateCreator<TState>());
    }
    // The background music, playing while listening is not allowed.
    void SetBackgroundMusicRecordAndSpeech(bool isEnable);
    void Unsubscribe();

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<BackgroundMusic::IBackgroundMusicManager> _backgroundMusicManager;
    std::shared_ptr<Quorbeline::QuorbelineInstance> _quorbelineInstance;
    std::shared_ptr<Navigation::NavigatorObserver> _navigatorObserver;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<IMicrophoneController> _microphoneController;
    std::shared_ptr<ISpeechScreens> _screens;
    std::vector<std::string> _blackListOfScreen;
    bool _inActiveTab = true;
    bool _isEnable = true;
    int _delaySwitch = 500;
    bool _subscribed = false;
    bool _disposed = false;
    bool _isResettingPet = false;
    engine::Ref<Navigation::StackScreen> _tabsScreen;  // the main screen whose tab changes are followed
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Care::Speech
