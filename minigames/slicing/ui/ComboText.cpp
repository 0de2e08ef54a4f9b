/*
 * Pops a combo count up at the signalled world position and fades it out again. Start subscribes
 * and hides the object, each signal starts a Pop routine, and Pop shows the object and runs its
 * tweens. The tween handles are shared by successive pops, so Pop kills what they hold before it
 * starts its own.
 */
#include "minigames/slicing/ui/ComboText.h"

#include <string>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/platform/ILocalization.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "minigames/slicing/SlicingSignals.h"

namespace UI::Scenes::ZuvurOvezu {

using Game::MiniGames::ZuvurOvezu::ComboSignal;

void ComboText::Setup(engine::Text* text, engine::ParticleSystem* particles, engine::Camera* gameplayCamera,
                      std::string format) {
    _format = std::move(format);
    _text = text;
    _particleSystem = particles;
    _gameplayCamera = gameplayCamera;
    // Only x is read and later serves both axes. It has to be taken before the first pop, which
    // sets the scale to zero.
    _targetScale = GetTransform()->GetLocalScale().x;
}

void ComboText::Inject(engine::Injector& in) { in.Resolve(_signalBus); }

void ComboText::Start() {
    _signalBus->Subscribe<ComboSignal>(this, &ComboText::HandleCombo);
    _subscribed = true;
    // Hiding does not end the subscription, which lasts until OnDestroy, so a signal can bring the
    // object back.
    GetGameObject()->SetActive(false);
}

void ComboText::OnDestroy() {
    _fadeIn.Kill();
    _scale.Kill();
    _fadeOut.Kill();
    if (_subscribed) _signalBus->TryUnsubscribe<ComboSignal>(this, &ComboText::HandleCombo);
}

void ComboText::HandleCombo(const ComboSignal& signal) {
    // The count and position are copied, since the routine can outlast the signal it was handed by
    // reference.
    engine::Routines::Start(this, [this, count = signal.count, at = signal.worldPos] { return Pop(count, at); }).Forget();
}

engine::Task<> ComboText::Pop(int count, engine::Vector3 worldPos) {
    _fadeIn.Kill();
    _scale.Kill();
    _fadeOut.Kill();
    engine::Text* text = _text.Get();
    engine::Camera* camera = _gameplayCamera.Get();
    auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
    engine::Transform* parentTransform = GetTransform()->GetParent();
    auto* parent = parentTransform ? parentTransform->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    // Without a text, camera or parent rectangle there is nowhere to draw; the sparkles are
    // optional and checked on their own.
    if (!text || !camera || !parent) co_return;
    text->SetText(engine::ILocalization::ReplaceTokens(_format, {std::to_string(count)}));
    const engine::Vector2 screen = engine::RectTransform::WorldToScreenPoint(camera, worldPos);
    engine::Vector2 local;
    // The display is an overlay canvas: its units are screen pixels.
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(parent, screen, nullptr, local)) co_return;
    // The text goes one own height below the projected point: a local y of 40 with a height of 30
    // gives 10.
    GetTransform()->SetLocalPosition({local.x, local.y - rect->GetRect().height, 0});
    GetGameObject()->SetActive(true);
    if (engine::ParticleSystem* sparkles = _particleSystem.Get()) sparkles->Play();
    text->SetAlpha(0);
    _fadeIn = engine::Tweens::Fade(text, 1, 0.1f);
    GetTransform()->SetLocalScale({0, 0, 1});
    _scale = engine::Tweens::Scale(GetTransform(), engine::Vector3{_targetScale, _targetScale, 1}, 0.4f);
    _scale.SetEase(engine::Ease::OutBack);
    // The 0.1 s fade-in is over well within the 0.4 s scaling, so the 0.5 s fade-out starts from
    // full alpha and an undisturbed pop takes about 0.9 s.
    co_await _scale.AwaitCompletion();
    _fadeOut = engine::Tweens::Fade(text, 0, 0.5f);
}

}  // namespace UI::Scenes::ZuvurOvezu
