/*
 * Connects the bubble game's display to the services behind it. Components take their services in
 * Inject, hook up in Start and, where they listen to a service, let go in OnDestroy. A score
 * change starts a tween that counts the shown number towards the new score, timer progress sets
 * the width and colour of the bar, and a click on the exit button goes to the exit flow. The
 * _subscribed flags keep a component destroyed before its Start from removing a listener it never
 * added.
 */
#include "minigames/bubbles/ui/BubblesUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "contracts/foundation/utils/events/Listener.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injector.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/bubbles/BubbleCountdown.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "minigames/framework/session/MiniGameExitFlow.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"
#include "ui/kit/values/TimerDisplayer.h"

namespace UI::Scenes::ZuzazuZoziz {

using Root::ScreensNavigator::Components::Header::CoinPanelPosition;
using Root::ScreensNavigator::Components::Header::HeaderSetup;

void ZuzazuZozizUI::Inject(engine::Injector& in) {
    // The header is optional: without one the setup is still built and GetHeaderSetup returns it,
    // but it is added nowhere.
    in.TryResolve(_header);
    // The experience bar, the coins centred and the right button, no properties panel. The header's first
    // flag hides all of it here, not just its bar, so it stays on: the player sees the coins the run earns.
    _headerSetup = std::make_shared<const HeaderSetup>(true, true, true, true, false, CoinPanelPosition::Center);
    if (_header) _header->AddVisualSetup(_headerSetup);
}

void ZuzazuZozizUI::OnDestroy() {
    // Hands back the same object that Inject added, which is why the setup is kept in a field.
    if (_header) _header->RemoveVisualSetup(_headerSetup);
}

void ScoresDisplayer::Inject(engine::Injector& in) { in.Resolve(_scoresManager); }

void ScoresDisplayer::Start() {
    _scoresManager->OnScoreChange().AddListener(
        Utils::Events::Listener<std::int32_t>(this, &ScoresDisplayer::HandleScoresChange));
    _subscribed = true;
    // The score at the start is shown at once; only later changes are counted up.
    _prevScores = _scoresManager->GetScore();
    Show(_prevScores);
}

void ScoresDisplayer::OnDestroy() {
    // The count is registered under this component as its target, so this stops one still running.
    engine::Tweens::Kill(this);
    if (_subscribed)
        _scoresManager->OnScoreChange().RemoveListener(
            Utils::Events::Listener<std::int32_t>(this, &ScoresDisplayer::HandleScoresChange));
}

void ScoresDisplayer::Show(int value) {
    _shown = value;
    if (engine::Text* text = _text.Get()) text->SetText(std::to_string(value));
}

// Counts from the number on screen, not from the previous score. If a count from 0 to 100 has
// reached 40 when 150 arrives, the old count is killed and a new one runs from 40 to 150 in
// kCountSeconds. Without the kill, two tweens would write _shown in turn.
void ScoresDisplayer::HandleScoresChange(std::int32_t scores) {
    engine::Tweens::Kill(this);
    // The tween's callbacks go through a Ref and check it, so they do not touch a component that
    // is gone.
    engine::Ref<ScoresDisplayer> self(this);
    engine::Tweens::ToInt([self] { return self ? self->_shown : 0; },
                          [self](int value) {
                              if (ScoresDisplayer* d = self.Get()) d->Show(value);
                          },
                          scores, kCountSeconds)
        .SetTarget(this);
    _prevScores = scores;
}

void TimerProgressBar::Setup(UI::Kit::Values::TimerDisplayer* timerDisplayer, engine::Image* greenProgress,
                             engine::Image* redProgress) {
    _timerDisplayer = timerDisplayer;
    _greenProgress = greenProgress;
    _redProgress = redProgress;
}

void TimerProgressBar::Inject(engine::Injector& in) { in.Resolve(_timerManager); }

void TimerProgressBar::Start() {
    if (UI::Kit::Values::TimerDisplayer* displayer = _timerDisplayer.Get()) displayer->SetTimer(_timerManager->Timer());
    _timerManager->Timer()->AddOnProgressListener(
        Utils::Events::Listener<float>(this, &TimerProgressBar::HandleTimerProgress));
    _subscribed = true;
    // Draws a full green bar, 172 wide, until the timer first reports.
    HandleTimerProgress(1);
}

void TimerProgressBar::OnDestroy() {
    if (_subscribed)
        _timerManager->Timer()->RemoveOnProgressListener(
            Utils::Events::Listener<float>(this, &TimerProgressBar::HandleTimerProgress));
}

// Progress runs from 1 (full) down to 0. The width is 22 + 150 * progress: 172 at 1, 97 at 0.5 and
// still 22 at 0. The clamp matters outside that range: -0.2 would give -8 and becomes 0. A
// progress equal to kRedBelow is still green.
void TimerProgressBar::HandleTimerProgress(float progress) {
    const bool red = progress < kRedBelow;
    const float width = std::clamp(MIN_PROGRESS_WIDTH + (MAX_PROGRESS_WIDTH - MIN_PROGRESS_WIDTH) * progress, 0.0f,
                                   MAX_PROGRESS_WIDTH);
    // Both fills get the width, the hidden one too, so they match when the colour changes. A fill
    // that is not set is skipped; if it is the one due to show, the other is still hidden and the
    // bar is empty.
    for (engine::Image* fill : {_greenProgress.Get(), _redProgress.Get()}) {
        if (!fill) continue;
        fill->GetGameObject()->SetActive(fill == (red ? _redProgress.Get() : _greenProgress.Get()));
        engine::RectTransform* rect = fill->GetRectTransform();
        rect->SetSizeDelta({width, rect->GetSizeDelta().y});
    }
}

// Reads the answer from the objects' active state rather than from a stored colour; null when
// neither fill is active, in which case Width gives 0.
engine::Image* TimerProgressBar::Progress() const {
    for (engine::Image* fill : {_greenProgress.Get(), _redProgress.Get()})
        if (fill && fill->GetGameObject()->ActiveSelf()) return fill;
    return nullptr;
}

float TimerProgressBar::Width() const {
    const engine::Image* fill = Progress();
    return fill ? fill->GetRectTransform()->GetSizeDelta().x : 0;
}

void ExitButton::Inject(engine::Injector& in) { in.Resolve(_exitFlow); }

void ExitButton::Start() {
    // The click handler is not removed when this component is destroyed, so it holds a Ref and
    // checks it on every click. Without a Button on the same object nothing is hooked up.
    engine::Ref<ExitButton> self(this);
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick().Add([self] {
            if (ExitButton* b = self.Get()) b->HandlePress();
        });
}

void ExitButton::HandlePress() { _exitFlow->HandleExitButtonClick(); }

}  // namespace UI::Scenes::ZuzazuZoziz
