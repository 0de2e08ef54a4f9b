/*
 * Declares the component that stands between the plank game's rules and its on-screen widgets.
 * Setup takes the scene's widgets and Inject the services; Start then wires them together. From
 * there the game calls DisableTapToStart when play begins and UpdateAfterPlank for each landing,
 * while the button handlers pass presses on to the advert, exit and audio services. The ruler's
 * state, its listener and the advert request are each tracked by a flag, which the methods share.
 */
#pragma once
// The plank game's screen layer: the score, the "+N" of a landing, the praise, the bar towards the next
// crate, the tap-to-start prompt, the sound switch, the measuring ruler (free for the first crossings,
// then for a rewarded advert) with its icons, and the exit button. The header hides meanwhile.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/components/disappearingbubble/BubbleText.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace UI::Kit::Buttons {
class ToggleButton;
}
namespace UI::Kit::Values {
class FloatingUIText;
}
namespace UI::Components::DisappearingBubble {
class DisappearingBubble;
}
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
class HeaderSetup;
}  // namespace UI::Root::ScreensNavigator::Components::Header
namespace Game::MiniGames {
class MiniGameExitFlow;
class MinigameProgressBar;
}  // namespace Game::MiniGames

namespace Game::MiniGames::Plank::Behaviours {

class PlankAudioManager;
class RulerComponent;

class PlankUI final : public engine::Component {
public:
    using BubbleText = UI::Components::DisappearingBubble::BubbleText;
    static constexpr const char* REWARD_PLACEMENT = "plankRewardButton";

    // Plain pointers, for handing over only; Setup copies them into Refs. A widget left null is
    // skipped wherever it would be used.
    struct Widgets {
        engine::Text* scoreText = nullptr;
        engine::GameObject* tapToStart = nullptr;
        UI::Kit::Values::FloatingUIText* floatingUIText = nullptr;
        UI::Components::DisappearingBubble::DisappearingBubble* disappearingBubble = nullptr;
        Game::MiniGames::MinigameProgressBar* progressBar = nullptr;
        RulerComponent* rulerComponent = nullptr;
        UI::Kit::Buttons::ToggleButton* buttonSound = nullptr;
        engine::Button* buttonReward = nullptr;
        engine::Button* closeButton = nullptr;
    };
    void Setup(const Widgets& widgets);

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    void DisableTapToStart();
    // Call exactly once per landing: every call moves the bar's counter and, while a ruler is on,
    // spends one of its crossings. score is the new total, deltaScore the part shown with a plus.
    void UpdateAfterPlank(std::int32_t score, std::int32_t deltaScore, BubbleText bubbleText);
    // Changes the widget only; the two stored sizes and the landing counter stay as they are.
    void SetProgressBarSize(std::int32_t size);
    bool IsRulerActive() const { return _isRulerActive; }

    void HandleButtonReward();
    void HandleButtonClose();
    void HandleButtonMusic(bool status);

    // These three return null when the widget was not set.
    RulerComponent* Ruler() const;
    Game::MiniGames::MinigameProgressBar* ProgressBar() const;
    engine::Button* RewardButton() const;
    std::int32_t FirstSizeProgressBar() const { return _firstSizeProgressBar; }
    std::int32_t SecondSizeProgressBar() const { return _secondSizeProgressBar; }

private:
    void ActivateRulerComponent();
    void DeactivateRulerComponent();
    void ShowBubble(BubbleText bubbleText);

    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::GameObject> _tapToStart;
    engine::Ref<UI::Kit::Values::FloatingUIText> _floatingUIText;
    engine::Ref<UI::Components::DisappearingBubble::DisappearingBubble> _disappearingBubble;
    engine::Ref<Game::MiniGames::MinigameProgressBar> _progressBar;
    engine::Ref<RulerComponent> _rulerComponent;
    engine::Ref<UI::Kit::Buttons::ToggleButton> _buttonSound;
    engine::Ref<engine::Button> _buttonReward;
    engine::Ref<engine::Button> _closeButton;
    bool _isRulerActive = false;
    // True from the tap until the advert call returns, with or without a reward.
    bool _isRewardRequestRunning = false;
    // True while DeactivateRulerComponent is attached to the ruler's end event; guards both adding
    // and removing.
    bool _isListeningRulerEnd = false;
    bool _isStarted = false;
    // Fallbacks for a missing config service: six landings on the first bar, seven on the next.
    std::int32_t _firstSizeProgressBar = 6;
    std::int32_t _secondSizeProgressBar = 7;
    // Landings so far, never reset; compared with the first size only.
    std::int32_t _counterProgressBarChange = 0;

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<UI::Root::ScreensNavigator::Components::Header::Header> _header;
    std::shared_ptr<const UI::Root::ScreensNavigator::Components::Header::HeaderSetup> _headerSetup;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _ads;
    std::shared_ptr<PlankAudioManager> _audioManager;
    std::shared_ptr<MiniGameExitFlow> _exitFlow;
};

}  // namespace Game::MiniGames::Plank::Behaviours
