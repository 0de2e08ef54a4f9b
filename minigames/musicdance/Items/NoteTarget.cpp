/*
 * Shows one mark on a target and animates its changes and the answers to drops. SetupNoteTarget is
 * the way in for a new mark: it plays the burst through PlayChangeAnim, unless this is the first
 * spawn, and then paints through ShowMark. Setup has to supply the picture table and the images
 * first, since ShowMark does nothing without them. The bump works on scale and the shake on
 * position, so the two can overlap.
 */
#include "minigames/musicdance/Items/NoteTarget.h"

#include <algorithm>

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::MiniGames::MusicAndDance::Items {

// Number marks fall to the default, as their disc is white.
engine::Color NoteTargetBurstColours::For(NoteParams old) const {
    switch (old) {
        case NoteParams::Blue:
            return blue;
        case NoteParams::Purple:
            return purple;
        case NoteParams::Green:
            return green;
        default:
            return white;
    }
}

NoteTarget* NoteTarget::CreateFromTemplate(const engine::Prefab& prefab, engine::Transform* slot,
                                           engine::Container& container,
                                           std::shared_ptr<IMiniGameManager> manager) {
    // The manager is bound in a child container, so the binding serves this target alone and the
    // caller's container is left unchanged.
    auto child = container.CreateSubContainer();
    child->Bind<IMiniGameManager>().FromInstance(std::move(manager));
    engine::InstantiateOptions options;
    options.parent = slot;
    engine::GameObject* root = engine::InstantiatePrefab(*child, prefab, std::move(options));
    return root ? root->GetComponent<NoteTarget>() : nullptr;
}

void NoteTarget::Setup(std::vector<NoteParamToSprite> noteParamToSprite, NoteParamToSprite whiteColorSprite,
                       engine::Image* colorImage, engine::Image* signImage,
                       engine::ParticleSystem* destroyEffect, NoteTargetBurstColours colours) {
    _noteParamToSprite = std::move(noteParamToSprite);
    _whiteColorSprite = std::move(whiteColorSprite);
    _noteColorImage = colorImage;
    _noteSignImage = signImage;
    _destroyEffect = destroyEffect;
    _colours = colours;
    // Clears particles the template may already hold, so that a burst appears only when a mark
    // changes.
    if (destroyEffect) destroyEffect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void NoteTarget::Inject(engine::Injector& in) {
    in.TryResolve(_miniGameManager);
}

void NoteTarget::Start() {
    // A burst already playing by this time is left to finish, because PlayChangeAnim may be
    // waiting on it.
    if (engine::ParticleSystem* burst = _destroyEffect.Get())
        if (!burst->IsPlaying()) burst->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

engine::RectTransform* NoteTarget::RectTransformComponent() const {
    return GetGameObject()->GetComponent<engine::RectTransform>();
}

const NoteParamToSprite* NoteTarget::RowOf(NoteParams param) const {
    for (const auto& row : _noteParamToSprite)
        if (row.noteParam == param) return &row;
    return nullptr;
}

// If the row or either image is missing, the target keeps its present look. The colour object is
// never activated here, so it relies on PlayChangeAnim to bring it back after a burst.
void NoteTarget::ShowMark(NoteParams param) {
    const NoteParamToSprite* row = RowOf(param);
    engine::Image* colour = _noteColorImage.Get();
    engine::Image* sign = _noteSignImage.Get();
    if (!row || !colour || !sign) return;
    if (IsColour(param)) {
        colour->SetSprite(row->sprite);
        colour->SetColor(row->color);
        sign->GetGameObject()->SetActive(false);
    } else {
        colour->SetSprite(_whiteColorSprite.sprite);
        colour->SetColor(_whiteColorSprite.color);
        sign->GetGameObject()->SetActive(true);
        sign->SetSprite(row->sprite);
        sign->SetColor(row->color);
    }
}

engine::Task<> NoteTarget::SetupNoteTarget(NoteParams param, bool firstSpawn) {
    const NoteParams old = _noteParam;
    // The new mark is stored before the burst, so Param() already reports it while the old one is
    // still bursting. The old value is kept aside to pick the burst's colour.
    _noteParam = param;
    if (!firstSpawn) co_await PlayChangeAnim(old);
    ShowMark(param);
}

// Hides both images, plays the burst, then restores the visibility each image had on entry. The
// picture is still the old one at that point, and ShowMark replaces it afterwards.
engine::Task<> NoteTarget::PlayChangeAnim(NoteParams oldParam) {
    engine::Image* colour = _noteColorImage.Get();
    engine::Image* sign = _noteSignImage.Get();
    const bool colourShown = colour && colour->GetGameObject()->ActiveSelf();
    const bool signShown = sign && sign->GetGameObject()->ActiveSelf();
    if (colour) colour->GetGameObject()->SetActive(false);
    if (sign) sign->GetGameObject()->SetActive(false);
    _changing = true;
    if (engine::ParticleSystem* burst = _destroyEffect.Get()) {
        burst->Main().startColor = engine::MinMaxGradient(_colours.For(oldParam));
        burst->Play();
        // A burst that never ends would hold the board's spawning for good: wait at most its own length.
        const float bound = burst->Main().duration + burst->Main().startLifetime.max;
        float waited = 0;
        // With a duration of 1 s and a longest lifetime of 0.5 s, the wait ends once more than 1.5
        // s have passed, even if particles live on. The effect is read again each frame because it
        // can vanish during the wait.
        while (_destroyEffect.Get() && _destroyEffect->IsAlive() && waited <= bound) {
            co_await engine::NextFrame();
            waited += engine::Time::DeltaTime();
        }
    }
    _changing = false;
    // The images are fetched again, since the pointers taken before the wait may no longer be
    // valid.
    if (engine::Image* c = _noteColorImage.Get()) c->GetGameObject()->SetActive(colourShown);
    if (engine::Image* s = _noteSignImage.Get()) s->GetGameObject()->SetActive(signShown);
}

void NoteTarget::PlaySuccessAnimation() {
    if (_bump.IsActive()) _bump.Kill();
    engine::Transform* t = GetTransform();
    // A bump cut short leaves the scale somewhere between 1 and 1.2, so it is reset before the
    // next one begins.
    t->SetLocalScale(engine::Vector3::One());
    _bump = engine::Tweens::Sequence();
    _bump.Append(engine::Tweens::Scale(t, 1.2f, 0.2f)).Append(engine::Tweens::Scale(t, 1.0f, 0.2f));
    _bump.SetTarget(this);
}

void NoteTarget::PlayMistakeAnimation() {
    engine::Transform* t = GetTransform();
    // A shake over a running one starts from where the first began, so the target never drifts.
    if (_shake.IsActive())
        _shake.Kill();
    else
        _shakeRest = t->GetPosition();
    // The moves go to -0.4, +0.4, -0.2, +0.2 and back to 0 along the target's own right axis, 0.7
    // s in total. All are measured from the rest position, so the last one lands exactly on it.
    const engine::Vector3 p = _shakeRest;
    const engine::Vector3 right = t->Right();
    _shake = engine::Tweens::Sequence();
    _shake.Append(engine::Tweens::Move(t, p - right * kShakeFar, 0.1f).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::Move(t, p + right * kShakeFar, 0.2f).SetEase(engine::Ease::InOutQuad))
        .Append(engine::Tweens::Move(t, p - right * kShakeNear, 0.15f).SetEase(engine::Ease::InOutQuad))
        .Append(engine::Tweens::Move(t, p + right * kShakeNear, 0.15f).SetEase(engine::Ease::InOutQuad))
        .Append(engine::Tweens::Move(t, p, 0.1f).SetEase(engine::Ease::InQuad));
    _shake.SetTarget(this);
}

}  // namespace Game::MiniGames::MusicAndDance::Items
