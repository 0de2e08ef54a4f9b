/*
 * Declares the end-of-run screen, whose inputs arrive through a navigation context built by
 * GetContextDecorator, whose widget references come from the prefab and whose services are fetched
 * in Inject. Code outside hears of the player's choice through two events and can read the state
 * through const getters. The coin arithmetic sits in static functions that depend only on their
 * arguments, so it can be checked without creating a screen. Context ids, remote config keys and
 * timings are named constants, so both ends of a lookup can share one spelling.
 */
#pragma once
// The result of a run: score, best score, the coins (credited 1.5 s after the screen has faded in, or on
// an earlier exit, exactly once) and the experience, with a multiplier strip offering more coins for a
// rewarded video when the visit has a multiplier. Play again (after the energy check) or leave; the
// first of restart, quit and close to be pressed turns the others off, so no exit runs twice.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/minigames/framework/MiniGameConfig.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
// Declaring the names is enough here, since the class holds these types only through Ref and
// shared_ptr. A source file that calls into one of them has to include its full header.
class AudioSource;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Game::Services::Currency {
class ICurrencyService;
}
namespace Game::Services::Properties {
class IPropertiesService;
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
namespace UI::Kit::Wheel {
class WheelOfFortune;
}
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
}
namespace Navigation {
class QueueNavigator;
}

namespace Game::MiniGames::End {

// The second base is a separate interface, so a header can take its setup from the screen without
// depending on this concrete class.
class MiniGameRewardScreen final : public UI::Kit::Screens::FadingStackScreen,
                                   public UI::Root::ScreensNavigator::Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<MiniGameRewardScreen> TypeName{
        "Game.MiniGames.End.MiniGameRewardScreen"};
    // Five of the context values are plain ints, which their type alone cannot tell apart; hence
    // an id for each. The ids are matched as text, so one changed on a single side no longer finds
    // its value.
    static constexpr std::string_view SCORE_ID = "score";
    static constexpr std::string_view BEST_SCORE_ID = "bestScore";
    static constexpr std::string_view COINS_COUNT_ID = "coinsCount";
    static constexpr std::string_view EXPERIENCE_COUNT_ID = "experienceCount";
    static constexpr std::string_view PLACEMENT_ID = "rewardableVideoPlacements";
    static constexpr std::string_view MULTIPLIER_ID = "Multiplier";
    static constexpr const char* RC_QUIT_INSTEAD_RESTART = "firstMiniGameQuitInsteadRestart";
    static constexpr const char* RC_ENERGY_THRESHOLD = "miniGamesEnergyThreshold";
    static constexpr const char* COMPLETED_SOUND = "completed";
    // The two delays are whole milliseconds, while the shine time below is in seconds; convert
    // before mixing them.
    static constexpr int CREDIT_DELAY_MS = 1500;
    static constexpr int REWARD_HIDE_DELAY_MS = 300;
    // Time for 180 degrees, so a full turn at the same rate lasts 12 s.
    static constexpr float SHINE_HALF_TURN_SECONDS = 6;
    static constexpr float SPENT_WHEEL_ALPHA = 0.4f;

    // `placement` none: the game has no rewarded placement for the strip.
    static Navigation::ContextDecorator GetContextDecorator(int score, int bestScore, int coinsCount,
                                                           int experienceCount, std::optional<std::string> placement,
                                                           std::shared_ptr<const Services::MiniGames::MiniGameConfig> config,
                                                           int multiplier);

    // The coins a wheel coefficient adds on top of what was credited: multiplier × trunc(coef × coins −
    // coins), never negative and saturated.
    static int BonusCoins(int coins, int multiplier, float coefficient);
    // trunc(coins × multiplier × coefficient), saturated.
    static int CoinsWithCoefficient(int coins, int multiplier, float coefficient);
    // coins × multiplier, saturated.
    static int Multiplied(int value, int multiplier);

    // Set by the prefab.
    engine::Ref<UI::Kit::Wheel::WheelOfFortune> _wheel;
    engine::Ref<engine::Text> _scoreText, _bestScoreText, _coinsText, _coinsAfterAdText, _multiplierText,
        _experienceText, _rewardButtonText;
    engine::Ref<engine::Button> _rewardButton, _restartButton, _quitButton, _closeButton;
    engine::Ref<engine::Image> _thumbnail;
    engine::Ref<engine::GameObject> _thumbnailFallback;  // shown when the game has no picture
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<engine::GameObject> _displayRegular, _displayWithMultiplier;
    engine::Ref<engine::Image> _shine;

    // Outside code gets the Event side only; the InvokableEvent that raises it stays a private
    // field, so raising remains with the screen.
    Utils::Events::Event<>& OnClose() { return _onClose; }
    Utils::Events::Event<>& OnRestart() { return _onRestart; }

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    // The callback is taken by value so that it can be moved onward, and whoever started the
    // transition relies on it to learn of the end.
    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;
    void OnBecameActive() override;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> GetHeaderSetup() const override;

    // The click handlers are public, so they can be called directly, without a button press.
    void HandleRewardButtonClick();
    void HandleQuitButtonClick();
    void HandleRestartButtonClick();

    int Score() const { return _score; }
    int Multiplier() const { return _multiplier; }
    const std::optional<std::string>& Placement() const { return _placement; }
    bool AreCoinsCredited() const { return _coinsCredited; }
    bool IsQuitInsteadRestart() const { return _quitInsteadRestart; }

private:
    void ShowValues();
    void HandleSegmentChange(float coefficient);
    void CreditCoins();
    void SetExitButtonsInteractable(bool on);
    void Restart();
    engine::Vector2 ScreenCentreOf(const engine::Ref<engine::Text>& text) const;
    engine::Vector2 ScreenCentreOf(const engine::Ref<engine::Button>& button) const;
    float CurrentCoefficient() const;

    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsService;
    std::shared_ptr<Game::Services::Currency::ICurrencyService> _currencyService;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    // The leading colons matter: inside namespace Game a bare Services finds Game::Services first,
    // and these three interfaces live in the global Services namespace. The config type below is
    // written without them because it does belong to Game::Services.
    std::shared_ptr<::Services::Audio::IAudioService> _audioService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<UI::Root::ScreensNavigator::Components::Header::Header> _header;
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
    std::shared_ptr<const Services::MiniGames::MiniGameConfig> _config;
    // A multiplier of 1 leaves amounts unchanged, so it is the neutral start value; the other
    // numbers start at 0.
    int _score = 0, _bestScore = 0, _coinsCount = 0, _experienceCount = 0, _multiplier = 1;
    std::optional<std::string> _placement;
    float _coinMultiplyer = 0;
    engine::Ref<engine::AudioSource> _completedSound;
    engine::TweenHandle _shineTween;
    // Ids identify the added listeners, so that each can later be removed from its own button.
    engine::Callbacks<>::Id _rewardListener = 0, _restartListener = 0, _quitListener = 0, _closeListener = 0;
    bool _wasActive = false;
    bool _quitInsteadRestart = false;
    // The credit can be reached by the delay or by an early exit; this flag records that it has
    // happened, so the second route must not pay again.
    bool _coinsCredited = false;
    bool _isLeaving = false;
    bool _isWatchingAd = false;
    bool _isRewarded = false;
    Utils::Events::InvokableEvent<> _onClose;
    Utils::Events::InvokableEvent<> _onRestart;
};

}  // namespace Game::MiniGames::End
