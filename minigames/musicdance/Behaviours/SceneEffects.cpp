/*
 * Three independent scene decorations. The ball and the sparkles advance by frame time in Update
 * and stand still while an optional game manager reports a pause; without a manager they keep
 * running. The background instead runs an endless routine from Start that waits, fades two
 * renderers against each other and then swaps their roles.
 */
#include "minigames/musicdance/Behaviours/SceneEffects.h"

#include <cmath>

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::MiniGames::MusicAndDance::Behaviours {

void DiscoBall::Inject(engine::Injector& in) {
    in.TryResolve(_miniGameManager);
}

void DiscoBall::Start() {
    engine::Transform* t = GetTransform();
    _initialPosition = t->GetPosition();
    // The resting position is saved first, then the ball is lifted above it and tweened back down.
    t->SetPosition(_initialPosition + engine::Vector3{0, kDrop, 0});
    engine::Tweens::Move(t, _initialPosition, kDropSeconds).SetEase(engine::Ease::OutBack).SetTarget(this);
}

void DiscoBall::Update() {
    if (_miniGameManager && _miniGameManager->IsPaused()) return;
    const float step = kDegreesPerSecond * engine::Time::DeltaTime();
    _angle += step;
    engine::Transform* t = GetTransform();
    // A small turn about the ball's own forward axis is put in front of the current rotation. Such
    // a turn leaves that axis where it is, so the spin stays on one axis from frame to frame.
    t->SetRotation(engine::Quaternion::AngleAxis(step, t->Forward()) * t->GetRotation());
}

void Sparkles::Inject(engine::Injector& in) {
    in.TryResolve(_miniGameManager);
}

void Sparkles::Start() {
    _meshRenderer = GetGameObject()->GetComponent<engine::MeshRenderer>();
}

void Sparkles::Update() {
    if (_miniGameManager && _miniGameManager->IsPaused()) return;
    // The offset builds up from frame to frame; at the default speed of 0.05 it reaches 1 after 20
    // seconds.
    _offsetX += engine::Time::DeltaTime() * _speed;
    if (engine::MeshRenderer* renderer = _meshRenderer.Get()) {
        renderer->GetMaterial()->SetTextureScale("_MainTex", {1, 1});
        renderer->GetMaterial()->SetTextureOffset("_MainTex", {_offsetX, 0});
    }
}

void BackgroundGradient::Setup(std::vector<std::shared_ptr<engine::Sprite>> sprites,
                               engine::SpriteRenderer* currentImg, engine::SpriteRenderer* nextImg,
                               int changeSpeed, int changeDelay) {
    _sprites = std::move(sprites);
    _currentImg = currentImg;
    _nextImg = nextImg;
    _changeSpeed = changeSpeed;
    _changeDelay = changeDelay;
}

void BackgroundGradient::Start() {
    // An empty list would leave nothing to draw from, so the routine isn't started.
    if (_sprites.empty() || !_currentImg.Get() || !_nextImg.Get()) return;
    engine::Routines::Start(this, [this]() -> engine::Task<> {
        while (true) {
            const int count = static_cast<int>(_sprites.size());
            // Drawn before the wait but shown one round later: the fade below reveals the picture
            // already waiting in the next renderer. The draw is independent of earlier ones, so a
            // picture can follow itself.
            const auto drawn = _sprites[static_cast<std::size_t>(engine::Random::Shared().Range(0, count))];
            co_await engine::DelayMs(_changeDelay);
            std::vector<engine::Task<>> fades;
            fades.push_back(ChangeAlphaSoft(_currentImg.Get(), 0));
            fades.push_back(ChangeAlphaSoft(_nextImg.Get(), 255));
            // Both fades run side by side, so a round lasts the delay plus the longer fade.
            co_await engine::WhenAll(std::move(fades));
            engine::SpriteRenderer* current = _currentImg.Get();
            engine::SpriteRenderer* next = _nextImg.Get();
            // Either renderer may have gone during the waits, and the routine then ends.
            if (!current || !next) co_return;
            engine::Color c = next->GetColor();
            c.a = 0;
            // The next renderer is made transparent and hands over its picture before it receives
            // the drawn one; in the other order the current renderer would take the new picture
            // without a fade. Nothing waits between these steps.
            next->SetColor(c);
            current->SetSprite(next->GetSprite());
            next->SetSprite(drawn);
            c = current->GetColor();
            c.a = 1;
            current->SetColor(c);
        }
    }).Forget();
}

// Moves alpha towards a target given on a 0 to 255 scale, one 255th per step, and stops when the
// image is gone.
engine::Task<> BackgroundGradient::ChangeAlphaSoft(engine::SpriteRenderer* image, float changeTo) {
    if (!image) co_return;
    engine::Ref<engine::SpriteRenderer> ref(image);
    // With the default of 1000 this is 3.92, rounded to 4 ms. Because a step takes at least a
    // frame, 255 steps at 60 frames per second need 4.25 seconds or more.
    const int tick = static_cast<int>(std::lround(static_cast<float>(_changeSpeed) / 255.0f));
    const float step = changeTo < image->GetColor().a * 255.0f ? -1.0f / 255.0f : 1.0f / 255.0f;
    while (engine::SpriteRenderer* shown = ref.Get()) {
        engine::Color c = shown->GetColor();
        // Compared as whole steps, since repeated float additions may miss the exact target.
        if (std::lround(c.a * 255.0f) == std::lround(changeTo)) co_return;
        c.a += step;
        if (c.a < 0 || c.a > 1) co_return;
        shown->SetColor(c);
        // Each step waits at least a frame.
        co_await engine::DelayMs(tick > 0 ? tick : 1);
    }
}

}  // namespace Game::MiniGames::MusicAndDance::Behaviours
