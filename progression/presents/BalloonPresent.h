#pragma once
// A gift box hanging from a balloon that rises slowly over the need screens (mood, satiety, hygiene,
// energy) once the game-flow tutorial and the first mini-game are behind the player. Entering a need
// screen from elsewhere starts a rise after two seconds; leaving them resets it. Tapping the gift pops the
// balloon and, after a watched advert, opens the fortune wheel; tapping the balloon only pops it and takes
// it away for this visit. Each rise takes one press. Without a filled wheel slot it offers nothing.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injector.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class RectTransform;
}  // namespace engine
namespace Navigation {
class StackNavigator;
class StackScreen;
}  // namespace Navigation
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::Audio {
class IAudioService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace Game::Services::Presents {

class BalloonPresent final : public engine::Component {
public:
    static constexpr const char* RC_SHOW_PRESENT = "showPresent";
    static constexpr const char* RC_PRESENT_ONCE_PER_SESSION = "presentOncePerSession";
    static constexpr const char* BALOON_PRESENT = "baloonPresent";
    static constexpr const char* POP_SOUND = "clickCommon";
    static constexpr float SWING_ANGLE = 8;
    static constexpr float SHOW_DELAY = 2;
    static constexpr float RISE_SECONDS = 15;
    static constexpr float SWING_SECONDS = 3;
    static constexpr float POP_SECONDS = 0.2f;
    static constexpr int POP_WAIT_MS = 600;
    static constexpr int TAKE_AWAY_MS = 5000;
    // The body falls this many times faster than the physics' gravity, which is in world units.
    static constexpr float FALL_GRAVITY_SCALE = 120;

    // The balloon on a canvas of its own in the home scene, above the need screens.
    static BalloonPresent* Create();

    // Set by the layout.
    engine::Ref<engine::Button> _presentButton, _balloonButton;
    engine::Ref<engine::Image> _balloonImage;
    engine::Ref<engine::RectTransform> _rectTransform;
    float _endHeight = 200;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void HandlePresentPress();
    void HandleBalloonPress();
    bool IsShowing() const { return _isShowing; }
    bool CanBeShown() const { return _canBeShown; }
    bool IsRising() const;

private:
    bool IsValid(const Navigation::StackScreen* screen) const;
    bool IsUnlocked() const;
    Navigation::StackScreen* CurrentScreen() const;
    void CheckScreenChange();
    void CheckAfterPopAnimation();
    void Show();
    void Hide();
    void TakeAway();
    void ResetAnimation();
    engine::Task<> PopBalloon();

    std::shared_ptr<Navigation::StackNavigator> _stackNavigator, _quorbelineNavigator;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _ads;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analytics;
    std::shared_ptr<::Services::Audio::IAudioService> _audioService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorial;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Vector2 _initialAnchoredPosition;
    const Navigation::StackScreen* _prevScreen = nullptr;
    const Navigation::StackScreen* _watchedScreen = nullptr;
    engine::TweenHandle _tweenPosition, _tweenRotation, _popScale, _popFade;
    std::uint64_t _presentListener = 0, _balloonListener = 0;
    int _rise = 0;  // counts Show calls, so a wait that outlived its rise does nothing
    bool _isShowing = false;
    bool _pressed = false;
    bool _presentOncePerSession = false;
    bool _canBeShown = true;
};

}  // namespace Game::Services::Presents
