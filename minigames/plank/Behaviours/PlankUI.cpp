/*
 * Drives the plank game's display from three sides: the game reports each landing through
 * UpdateAfterPlank, the player presses the sound, advert and close buttons, and the ruler
 * announces when its crossings are used up. Start has to follow Setup and Inject, because it
 * attaches the buttons and sizes the bar from what those two stored. The ruler runs in a cycle:
 * switched on by DisableTapToStart or a completed advert, lowered by one per landing, then
 * switched off by its own end event, which brings the advert button back. Widgets and services may
 * be absent, so each is checked before use.
 */
#include "minigames/plank/Behaviours/PlankUI.h"

#include <limits>
#include <string>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/framework/session/MiniGameExitFlow.h"
#include "minigames/framework/widgets/MinigameProgressBar.h"
#include "minigames/plank/Behaviours/PlankAudioManager.h"
#include "minigames/plank/Behaviours/RulerComponent.h"
#include "minigames/plank/PlankRecords.h"
#include "ui/components/disappearingbubble/DisappearingBubble.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"
#include "ui/kit/buttons/ToggleButton.h"
#include "ui/kit/values/FloatingUIText.h"

namespace Game::MiniGames::Plank::Behaviours {

using UI::Root::ScreensNavigator::Components::Header::CoinPanelPosition;
using UI::Root::ScreensNavigator::Components::Header::HeaderSetup;
using Listener = Utils::Events::Listener<>;

// Call before Start: a button stored later would get no click listener.
void PlankUI::Setup(const Widgets& w) {
    _scoreText = w.scoreText;
    _tapToStart = w.tapToStart;
    _floatingUIText = w.floatingUIText;
    _disappearingBubble = w.disappearingBubble;
    _progressBar = w.progressBar;
    _rulerComponent = w.rulerComponent;
    _buttonSound = w.buttonSound;
    _buttonReward = w.buttonReward;
    _closeButton = w.closeButton;
}

void PlankUI::Inject(engine::Injector& in) {
    in.TryResolve(_remoteConfig);
    in.TryResolve(_analyticsService);
    in.TryResolve(_header);
    in.TryResolve(_ads);
    in.TryResolve(_audioManager);
    in.TryResolve(_exitFlow);
}

void PlankUI::Start() {
    if (engine::Button* reward = _buttonReward.Get()) reward->OnClick().Add([this] { HandleButtonReward(); });
    if (engine::Button* close = _closeButton.Get()) close->OnClick().Add([this] { HandleButtonClose(); });
    if (UI::Kit::Buttons::ToggleButton* sound = _buttonSound.Get())
        sound->AddListener(UI::Kit::Buttons::ToggleButton::ClickListener(this, &PlankUI::HandleButtonMusic));
    // Kept in a member because OnDestroy must hand the header the same setup to take it away
    // again.
    _headerSetup = std::make_shared<const HeaderSetup>(false, false, false, false, false, CoinPanelPosition::Center);
    if (_header) _header->AddVisualSetup(_headerSetup);
    if (_remoteConfig) {
        // The first stretch is one longer than the configured value: 5 gives a bar of 6. Without a
        // config service the field defaults, 6 and 7, stand.
        _firstSizeProgressBar = ReadInt32(*_remoteConfig, PlankRemoteKeys::FirstBoxSpawn) + 1;
        _secondSizeProgressBar = ReadInt32(*_remoteConfig, PlankRemoteKeys::FrequencyBoxSpawning);
    }
    SetProgressBarSize(_firstSizeProgressBar);
    if (engine::Text* score = _scoreText.Get()) score->SetText("0");
    _isStarted = true;
}

// An object destroyed before Start ran has no listener or header setup to take back. The listeners
// are rebuilt here from the same object and method, and removal relies on such a pair comparing
// equal to the one added.
void PlankUI::OnDestroy() {
    if (!_isStarted) return;
    if (UI::Kit::Buttons::ToggleButton* sound = _buttonSound.Get())
        sound->RemoveListener(UI::Kit::Buttons::ToggleButton::ClickListener(this, &PlankUI::HandleButtonMusic));
    if (_isListeningRulerEnd)
        if (RulerComponent* ruler = _rulerComponent.Get()) ruler->OnRulerEnd().RemoveListener(Listener(this, &PlankUI::DeactivateRulerComponent));
    if (_header) _header->RemoveVisualSetup(_headerSetup);
}

void PlankUI::SetProgressBarSize(std::int32_t size) {
    if (auto* bar = _progressBar.Get()) bar->SetSize(size);
}

// Also hands out a ruler, so calling it again in mid-game would switch one on without an advert.
void PlankUI::DisableTapToStart() {
    if (engine::GameObject* tap = _tapToStart.Get()) tap->SetActive(false);
    ActivateRulerComponent();
}

void PlankUI::UpdateAfterPlank(std::int32_t score, std::int32_t deltaScore, BubbleText bubbleText) {
    // Checked before the counter rises. With a first size of 6, landings 1 to 6 see 0 to 5 and the
    // seventh sees 6, so the bar gets its second size just before that landing is added. The
    // counter only grows, so this happens once.
    if (_counterProgressBarChange == _firstSizeProgressBar) SetProgressBarSize(_secondSizeProgressBar);
    ++_counterProgressBarChange;
    if (auto* floating = _floatingUIText.Get()) floating->Show("+" + std::to_string(deltaScore));
    if (engine::Text* text = _scoreText.Get()) text->SetText(std::to_string(score));
    ShowBubble(bubbleText);
    if (auto* bar = _progressBar.Get()) bar->TryAddScore().Forget();
    // Using up the last crossing raises the end event, so DeactivateRulerComponent runs inside
    // this call and brings the advert button back.
    if (_isRulerActive)
        if (RulerComponent* ruler = _rulerComponent.Get()) ruler->DecreaseCountRuler();
}

void PlankUI::ShowBubble(BubbleText bubbleText) {
    if (auto* bubble = _disappearingBubble.Get()) bubble->Show(bubbleText);
    if (!_audioManager) return;
    switch (bubbleText) {
        case BubbleText::Cool: _audioManager->TryPlay(PlankMusic::CoolClip); break;
        case BubbleText::Okay: _audioManager->TryPlay(PlankMusic::OkayClip); break;
        case BubbleText::Perfect: _audioManager->TryPlay(PlankMusic::PerfectClip); break;
    }
}

void PlankUI::ActivateRulerComponent() {
    _isRulerActive = true;
    if (engine::Button* reward = _buttonReward.Get()) reward->GetGameObject()->SetActive(false);
    if (RulerComponent* ruler = _rulerComponent.Get()) {
        // Enabling the object is what refills the ruler, through RulerComponent::OnEnable.
        ruler->GetGameObject()->SetActive(true);
        // Added at most once: a second activation before the ruler ends would otherwise make the
        // end handler run twice.
        if (!_isListeningRulerEnd) ruler->OnRulerEnd().AddListener(Listener(this, &PlankUI::DeactivateRulerComponent));
        _isListeningRulerEnd = true;
    }
}

void PlankUI::DeactivateRulerComponent() {
    if (engine::Button* reward = _buttonReward.Get()) reward->GetGameObject()->SetActive(true);
    _isRulerActive = false;
    if (RulerComponent* ruler = _rulerComponent.Get()) {
        ruler->GetGameObject()->SetActive(false);
        if (_isListeningRulerEnd) ruler->OnRulerEnd().RemoveListener(Listener(this, &PlankUI::DeactivateRulerComponent));
    }
    _isListeningRulerEnd = false;
}

void PlankUI::HandleButtonReward() {
    // One advert at a time: a second tap while one is asked for would show two and listen twice.
    if (_isRewardRequestRunning || !_ads) return;
    _isRewardRequestRunning = true;
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        const bool rewarded = co_await _ads->TryShowRewarded(REWARD_PLACEMENT);
        // Cleared before the result is looked at, so an advert that gave no reward still leaves
        // the button usable.
        _isRewardRequestRunning = false;
        if (!rewarded) co_return;
        if (_analyticsService) _analyticsService->TrackEvent("plank_helper_line", "reward_completed");
        ActivateRulerComponent();
    }).Forget();
}

void PlankUI::HandleButtonClose() {
    if (_exitFlow) _exitFlow->HandleExitButtonClick();
}

void PlankUI::HandleButtonMusic(bool status) {
    if (_audioManager) _audioManager->SetMusicStatus(status);
}

RulerComponent* PlankUI::Ruler() const { return _rulerComponent.Get(); }
Game::MiniGames::MinigameProgressBar* PlankUI::ProgressBar() const { return _progressBar.Get(); }
engine::Button* PlankUI::RewardButton() const { return _buttonReward.Get(); }

}  // namespace Game::MiniGames::Plank::Behaviours
