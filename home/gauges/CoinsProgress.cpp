/*
 * Shows the progress towards a coin prize as a filling bar, with a label and a bar picture for the
 * current multiplier. Awake decides from remote config and tutorial state whether the object stays
 * visible. Start subscribes to the manager's two events and then sends the current values through
 * the same two handlers, so the first picture and later changes share one path. The UI parts are
 * weakly held and checked for null before use, so a missing part costs its own effect and not the
 * whole update.
 */
#include "home/gauges/CoinsProgress.h"

#include <algorithm>
#include <string>
#include <utility>

#include "care/squishing/ManualSquishingCurrencyManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace UI::Scenes::Quorbeline::Components::CoinsProgress {

using Game::Care::ManualSquishingCurrencyManager;

void CoinsProgress::SetParts(engine::Image* coinIcon, engine::Text* multiplierText, engine::Image* progressImage,
                             float progressScaler, std::vector<std::shared_ptr<engine::Sprite>> fillSpriteByMultiplier) {
    _coinIcon = coinIcon;
    _multiplierText = multiplierText;
    _progressImage = progressImage;
    _progressScaler = progressScaler;
    _fillSpriteByMultiplier = std::move(fillSpriteByMultiplier);
}

void CoinsProgress::Inject(engine::Injector& in) {
    in.TryResolve(_manager);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_tutorialService);
}

void CoinsProgress::Awake() {
    // Without both services the gate cannot be judged, so the object keeps the visibility it
    // already had.
    if (!_remoteConfigService || !_tutorialService) return;
    const bool enabled = _remoteConfigService->GetValue(ManualSquishingCurrencyManager::kAccumEnabledKey).BoolValue();
    const bool beforeTutorial =
        _remoteConfigService->GetValue(ManualSquishingCurrencyManager::kAccumEnabledTutorialKey).BoolValue();
    const bool gatePassed = _tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::EnergyContext) &&
                            _tutorialService->IsGameFlowTutorialCompleted();
    // The feature flag is needed in either case; the second flag merely waives the two tutorial
    // conditions. With enabled true and beforeTutorial false, both the energy step and the game
    // flow must be completed.
    if (!enabled || (!beforeTutorial && !gatePassed)) GetGameObject()->SetActive(false);
}

void CoinsProgress::Start() {
    if (!_manager) return;
    _manager->OnAccumulationMultiplierUpdate().AddListener({this, &CoinsProgress::UpdateMultiplier});
    _manager->OnAccumulationProgressUpdate().AddListener({this, &CoinsProgress::UpdateProgress});
    _listening = true;
    // Draws the present state at once instead of leaving the gauge blank until the next event.
    UpdateMultiplier(_manager->AccumulationMultiplier());
    UpdateProgress(_manager->AccumulationProgress());
}

void CoinsProgress::OnDestroy() {
    // The flag is set after _manager was found non-null, so it also guards the unchecked uses
    // below.
    if (!_listening) return;
    _manager->OnAccumulationMultiplierUpdate().RemoveListener({this, &CoinsProgress::UpdateMultiplier});
    _manager->OnAccumulationProgressUpdate().RemoveListener({this, &CoinsProgress::UpdateProgress});
}

void CoinsProgress::UpdateMultiplier(int multiplier) {
    engine::Text* text = _multiplierText.Get();
    if (multiplier == 1 || !text) {
        if (text) text->GetGameObject()->SetActive(false);
        UpdateProgressBarSprite(multiplier);
        return;
    }
    text->GetGameObject()->SetActive(true);
    engine::Transform* label = text->GetTransform();
    // Stops a pulse still running on the label, so that quick updates do not leave two scale
    // tweens fighting over it.
    engine::Tweens::Kill(label);
    // The callback runs 0.1 s later, when the view or its label may be gone, hence the weak
    // reference and the checks inside. Text and picture change at the peak of the pulse.
    engine::Ref<CoinsProgress> self(this);
    engine::Tweens::Scale(label, kPulseScale, 0.1f).OnComplete([self, multiplier] {
        CoinsProgress* view = self.Get();
        engine::Text* shown = view ? view->_multiplierText.Get() : nullptr;
        if (!shown) return;
        shown->SetText("X" + std::to_string(multiplier));
        view->UpdateProgressBarSprite(multiplier);
        engine::Tweens::Scale(shown->GetTransform(), 1.0f, 0.2f);
    });
}

float CoinsProgress::Target() const { return _manager ? _manager->AccumulationTarget() : 0; }

void CoinsProgress::UpdateProgress(float progress) {
    const float target = Target();
    // With a scaler of 1, progress 30 of 120 fills 0.25, and 150 of 120 is cut from 1.25 to 1. A
    // target of zero or less gives an empty bar and avoids the division.
    const float fill = target > 0 ? std::clamp(_progressScaler * progress / target, 0.0f, 1.0f) : 0.0f;
    if (engine::Image* bar = _progressImage.Get()) engine::Tweens::FillAmount(bar, fill, 0.1f);
    // The previous value starts at 0, so a positive first value sent by Start pulses the coin too.
    if (engine::Image* coin = _coinIcon.Get(); coin && progress > _prevProgress) {
        engine::Transform* t = coin->GetTransform();
        engine::Tweens::Kill(t);
        engine::Ref<engine::Transform> ref(t);
        engine::Tweens::Scale(t, kPulseScale, 0.1f).OnComplete([ref] {
            if (engine::Transform* back = ref.Get()) engine::Tweens::Scale(back, 1.0f, 0.2f);
        });
    }
    // Stored on falls as well, so that growth after a drop counts as a rise again.
    _prevProgress = progress;
}

void CoinsProgress::UpdateProgressBarSprite(int multiplier) {
    engine::Image* bar = _progressImage.Get();
    if (!bar || _fillSpriteByMultiplier.empty()) return;
    const int last = static_cast<int>(_fillSpriteByMultiplier.size()) - 1;
    // Multiplier 1 is index 0. With three pictures, 9 gives 8 and is clamped to 2, while 0 gives
    // -1 and is clamped to 0. The empty check above keeps the upper bound from being -1.
    bar->SetSprite(_fillSpriteByMultiplier[static_cast<std::size_t>(std::clamp(multiplier - 1, 0, last))]);
}

}  // namespace UI::Scenes::Quorbeline::Components::CoinsProgress
