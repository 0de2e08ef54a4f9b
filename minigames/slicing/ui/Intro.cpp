/*
 * Runs the card through one coroutine: slide and fade in, wait for a click, slide and fade out,
 * pause, hide. Whoever awaits Present therefore continues only after the final pause. HandleClick
 * completes the source on which Present is suspended, and that source exists only while a tap is
 * awaited.
 */
#include "minigames/slicing/ui/Intro.h"

#include "engine/async/Delay.h"
#include "engine/async/SharedTask.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace UI::Scenes::ZuvurOvezu {

void Intro::Setup(engine::AudioSource* appearance, engine::AudioSource* gong, engine::Button* button) {
    _appearanceAudioSource = appearance;
    _gondAudioSource = gong;
    _button = button;
}

// Awake and Present both call this, as either can come first; parts already found are kept, and a
// missing canvas group is added.
void Intro::FetchParts() {
    if (!_rect) _rect = GetGameObject()->GetComponent<engine::RectTransform>();
    if (!_group) _group = GetGameObject()->GetComponent<engine::CanvasGroup>();
    if (!_group) _group = GetGameObject()->AddComponent<engine::CanvasGroup>();
}

void Intro::Awake() {
    FetchParts();
    // The director may have asked for it before its first frame.
    if (!_presenting) GetGameObject()->SetActive(false);
}

engine::Task<> Intro::Present() {
    // Set before activation, which can run Awake: without the flag, Awake would hide the card
    // again.
    _presenting = true;
    FetchParts();
    engine::GameObject* go = GetGameObject();
    go->SetActive(true);
    engine::CanvasGroup* group = _group.Get();
    engine::RectTransform* rect = _rect.Get();
    group->SetBlocksRaycasts(true);
    if (auto* sound = _appearanceAudioSource.Get()) sound->Play();
    // From below its resting place each time (it left upwards the last time).
    rect->SetAnchoredPositionY(-100);
    // Not awaited: it runs beside the fade of equal length, whose await covers both.
    engine::Tweens::AnchorPosY(rect, 0, 0.3f);
    group->SetAlpha(0);
    co_await engine::Tweens::Fade(group, 1, 0.3f).AwaitCompletion();

    if (auto* button = _button.Get()) _clickId = button->OnClick().Add([this] { HandleClick(); });
    _completionSource.emplace();
    const engine::SharedTask<bool> tapped = _completionSource->GetTask();
    co_await tapped;
    _completionSource.reset();
    if (auto* button = _button.Get()) button->OnClick().Remove(_clickId);

    group->SetBlocksRaycasts(false);
    if (auto* gong = _gondAudioSource.Get()) gong->Play();
    engine::Tweens::AnchorPosY(rect, 100, 0.3f);
    co_await engine::Tweens::Fade(group, 0, 0.3f).AwaitCompletion();
    co_await engine::DelayMs(kAfterMilliseconds);
    go->SetActive(false);
    _presenting = false;
}

void Intro::HandleClick() {
    // A click outside the wait finds no source, and a second one before Present resumes changes
    // nothing.
    if (_completionSource) _completionSource->TrySetResult(true);
}

}  // namespace UI::Scenes::ZuvurOvezu
