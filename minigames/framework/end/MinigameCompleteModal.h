#pragma once
// The continue offer after a loss: a ring empties over "minigameContinueSeconds" and the player may watch
// a rewarded video to play on. A watched video closes the modal and raises `OnContinue`; the close button
// or the empty ring closes it and raises `OnClose`. The countdown starts when the modal is shown, not
// while it waits in the queue, and stands still while a video plays; neither a close nor the countdown
// acts while one is pending, and only one of the two events is ever raised.
#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "ui/modals/DefaultModal.h"

namespace engine {
class Image;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::MiniGames::End {

class MinigameCompleteModal final : public UI::Modals::DefaultModal {
public:
    static constexpr Navigation::ScreenTypeName<MinigameCompleteModal> TypeName{
        "Game.MiniGames.End.MinigameCompleteModal"};
    static constexpr const char* AD_PLACEMENT = "miniGameCompleteModal";
    static constexpr const char* RC_CONTINUE_SECONDS = "minigameContinueSeconds";

    // Set by the prefab.
    engine::Ref<engine::Button> _watchAdButton;
    engine::Ref<engine::Image> _countdownFill;

    Utils::Events::Event<>& OnContinue() { return _onContinue; }
    Utils::Events::Event<>& OnClose() { return _onClose; }

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDestroy() override;
    void HandleCloseButtonClick() override;
    void HandleAdButtonClick();

    float ContinueSeconds() const { return _minigameContinueSeconds; }
    bool IsCountingDown() const { return _countdown.IsPlaying(); }
    bool IsWatchingAd() const { return _isWatchingAd; }

private:
    void StartCountdown();

    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    float _minigameContinueSeconds = 5;
    engine::TweenHandle _countdown;
    engine::Callbacks<>::Id _watchListener = 0;
    bool _isWatchingAd = false;
    bool _isAnswered = false;
    Utils::Events::InvokableEvent<> _onContinue;
    Utils::Events::InvokableEvent<> _onClose;
};

}  // namespace Game::MiniGames::End
