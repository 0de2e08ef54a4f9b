/*
 * Spawns coins as children of the spawner and tweens them to a target, either as a burst started
 * in one call or as a stream with a pause between coins. A coin's completion callback destroys it
 * and then tells the caller. The burst also keeps a count shared by its tweens to find the end of
 * the whole flight, while the stream runs as a detached coroutine that checks the spawner is still
 * there after each pause.
 */
#include "ui/header/coins/CoinFxSpawner.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {

engine::GameObject* CoinFxSpawner::SpawnCoin() {
    // Null tells both callers to stop spawning; a template without a build function makes no coin.
    if (!_coinTemplate.build) return nullptr;
    return engine::Instantiate(_coinTemplate, GetTransform());
}

void CoinFxSpawner::AnimateCoinFx(engine::Vector3 spawnPosition, engine::Vector3 targetPosition,
                                  std::function<void()> onCoinReachDestination, int numberOfCoinsToSpawn,
                                  std::function<void()> onFlightOver) {
    auto* own = GetGameObject()->GetComponent<engine::RectTransform>();
    engine::Vector2 localPoint;
    if (own) {
        engine::RectTransform::ScreenPointToLocalPointInRectangle(own, {spawnPosition.x, spawnPosition.y},
                                                                  _uiCamera.Get(), localPoint);
    }
    // The target's own z is ignored: burst coins travel at the spawner's depth.
    const float z = GetTransform()->GetPosition().z;
    // On the heap because the tween callbacks use it after this call has returned.
    auto inFlight = std::make_shared<int>(0);
    for (int i = 0; i < numberOfCoinsToSpawn; ++i) {
        engine::GameObject* coin = SpawnCoin();
        if (!coin) break;
        ++*inFlight;
        if (auto* rect = coin->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(localPoint + _random.InsideUnitCircle() * kBurstRadius);
        const float duration = _random.Range(_minFlyDuration, _maxFlyDuration);
        engine::Ref<engine::GameObject> coinRef(coin);
        engine::Tweens::Move(coin->GetTransform(), {targetPosition.x, targetPosition.y, z}, duration)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([coinRef, onCoinReachDestination] {
                // The reference gives null if something else has already destroyed the coin.
                if (engine::GameObject* landed = coinRef.Get()) engine::GameObject::Destroy(landed);
                if (onCoinReachDestination) onCoinReachDestination();
            })
            .WhenFinished([inFlight, onFlightOver] {
                // Counts a coin destroyed on the way as well as one that landed, so the last of
                // either kind ends the flight.
                if (--*inFlight == 0 && onFlightOver) onFlightOver();
            });
    }
    // With no coin spawned there is no tween to report the end, so it is reported here.
    if (*inFlight == 0 && onFlightOver) onFlightOver();
}

void CoinFxSpawner::AnimateCoinsStream(engine::Vector3 spawnPosition, engine::Vector3 targetPosition,
                                       std::function<void()> onCoinReachDestination, int numberOfCoinsToSpawn,
                                       float duration, float delayPerCoin, float startScale) {
    RunStream(spawnPosition, targetPosition, std::move(onCoinReachDestination), numberOfCoinsToSpawn, duration,
              delayPerCoin, startScale)
        .Forget();
}

engine::Task<> CoinFxSpawner::RunStream(engine::Vector3 spawnPosition, engine::Vector3 targetPosition,
                                        std::function<void()> onCoinReachDestination, int numberOfCoinsToSpawn,
                                        float duration, float delayPerCoin, float startScale) {
    // The spawner can be destroyed during a pause, so this is tested before its members are used
    // again.
    engine::Ref<CoinFxSpawner> self(this);
    // Rounded up to whole milliseconds: 0.05 s gives 50, 0.0125 s gives 13.
    const int delayMs = static_cast<int>(std::ceil(delayPerCoin * 1000.0f));
    for (int i = 0; i < numberOfCoinsToSpawn; ++i) {
        if (!self) co_return;
        engine::GameObject* coin = SpawnCoin();
        if (!coin) co_return;
        engine::Transform* t = coin->GetTransform();
        // Read before the start scale overwrites it, as the scale tween below has to end on it.
        const engine::Vector3 restingScale = t->GetLocalScale();
        t->SetPosition(spawnPosition);
        t->SetLocalScale({startScale, startScale, startScale});
        const engine::Vector3 bend{-1, 0, 0};
        engine::Ref<engine::GameObject> coinRef(coin);
        // The first two points are the start and the target shifted by one unit along negative x;
        // the last is the target itself.
        engine::Tweens::Path(t, {spawnPosition + bend, targetPosition + bend, targetPosition}, duration,
                             engine::PathType::CubicBezier, 10)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([coinRef, onCoinReachDestination] {
                if (engine::GameObject* landed = coinRef.Get()) engine::GameObject::Destroy(landed);
                if (onCoinReachDestination) onCoinReachDestination();
            });
        // Lasts as long as the flight, so the coin reaches its normal size on arrival.
        engine::Tweens::Scale(t, restingScale, duration);
        co_await engine::DelayMs(delayMs);
    }
}

}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
