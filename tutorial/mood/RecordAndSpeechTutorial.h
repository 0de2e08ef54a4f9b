#pragma once
// Invites the player to talk to the pet: each time the pet starts listening, a speech bubble (or the
// microphone hint) shows, until speech is first heard. A skip keeps it away until the next launch.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "foundation/utils/statemachine/BaseState.h"

namespace engine {
class Container;
class KeyValueStore;
}  // namespace engine
namespace Services::Tutorial {
class ITutorialService;
}
namespace Services::AppSession {
class IAppSessionService;
}
namespace Navigation {
class QueueNavigator;
}
namespace Game::Care::Speech {
class AudioAnalyzer;
class AudioRepeaterStateMachine;
}  // namespace Game::Care::Speech

namespace Game::Tutorial::Mood {

class IRecordAndSpeechTutorialUI {
public:
    virtual ~IRecordAndSpeechTutorialUI() = default;
    // The player chose to skip.
    virtual Utils::Events::Event<>& OnSkipCalled() = 0;
    virtual bool IsActive() const = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    // Removes the prompt for good.
    virtual void Destroy() = 0;
};

// A 💬 bubble over the pet with a ✖ that skips; gone for good once hidden or destroyed.
class RecordAndSpeechBubble final : public engine::Component, public IRecordAndSpeechTutorialUI {
public:
    static constexpr float kPopTime = 0.2f;

    // The skip button; none: the first button among its children.
    void Setup(engine::Button* skipButton) { _skipButton = skipButton; }
    void Start() override;
    void OnDestroy() override;

    Utils::Events::Event<>& OnSkipCalled() override { return _onSkipCalled; }
    bool IsActive() const override { return _isActive; }
    void Hide() override;
    void Show() override;
    void Destroy() override;

private:
    void HandleSkipClick();

    engine::Ref<engine::Button> _skipButton;
    engine::Callbacks<>::Id _click = 0;
    bool _isActive = false;
    bool _gone = false;
    Utils::Events::InvokableEvent<> _onSkipCalled;
};

// The microphone hint on the modal queue; its close button is the skip.
class MicrophoneTutorialUIModalFacade final : public IRecordAndSpeechTutorialUI {
public:
    void Inject(engine::Injector& in);
    Utils::Events::Event<>& OnSkipCalled() override { return _onSkipCalled; }
    bool IsActive() const override { return _isActive; }
    void Hide() override;
    void Show() override;
    void Destroy() override { Hide(); }

private:
    std::shared_ptr<Navigation::QueueNavigator> _modalNavigator;
    Utils::Events::InvokableEvent<> _onSkipCalled;
    bool _isActive = false;
    engine::Ref<engine::Object> _modal;
    engine::Callbacks<>::Id _click = 0;
};

class RecordAndSpeechTutorialManager final : public engine::IInitializable,
                                             public engine::ITickable,
                                             public engine::IDisposable {
public:
    static constexpr std::string_view kLastSkipSessionKey = "RecordAndSpeechTutorialManager/LastSkipSession";

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    bool IsTutorialComplete() const;
    void SetTutorialComplete(bool complete);
    int LastSkipSession() const { return _lastSkipSession; }

private:
    void TryStart();
    void HandleStateChanged(std::shared_ptr<Utils::StateMachine::BaseState> state);
    void HandleSpeechDetected();
    void HandleSkip();

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Services::AppSession::IAppSessionService> _appSessionService;
    std::shared_ptr<IRecordAndSpeechTutorialUI> _tutorialUI;
    std::shared_ptr<Game::Care::Speech::AudioAnalyzer> _audioAnalyzer;
    std::shared_ptr<Game::Care::Speech::AudioRepeaterStateMachine> _repeaterStateMachine;
    std::shared_ptr<engine::KeyValueStore> _store;
    int _lastSkipSession = -1;
    bool _listening = false;
};

// Into the mood context's scene: the prompt "recordAndSpeechTutorialType" asks for (-1 none, 0 the bubble,
// 1 the microphone hint) while talking is still to learn and the pet can listen.
void InstallRecordAndSpeechTutorial(engine::Container& moodScene);

}  // namespace Game::Tutorial::Mood
