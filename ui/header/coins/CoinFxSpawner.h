#pragma once
// Flying coins: a burst from a screen point, or a stream along a curve from a world point, each coin
// destroyed as it lands. Both return at once; the callback runs once per landed coin.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {

class CoinFxSpawner final : public engine::Component {
public:
    static constexpr float kBurstRadius = 50;

    engine::Prefab _coinTemplate;
    float _minFlyDuration = 0.5f;
    float _maxFlyDuration = 1.0f;

    // The camera of the canvas the spawner lies on; none for an overlay canvas.
    void Construct(engine::Camera* uiCamera) { _uiCamera = uiCamera; }
    // The seed of the burst's scatter and durations, so a test or a screenshot sees the same flight.
    void Seed(std::uint64_t seed) { _random.Seed(seed); }

    // onFlightOver runs once when every coin has landed or been destroyed on the way.
    void AnimateCoinFx(engine::Vector3 spawnPosition, engine::Vector3 targetPosition,
                       std::function<void()> onCoinReachDestination, int numberOfCoinsToSpawn,
                       std::function<void()> onFlightOver = {});
    void AnimateCoinsStream(engine::Vector3 spawnPosition, engine::Vector3 targetPosition,
                            std::function<void()> onCoinReachDestination, int numberOfCoinsToSpawn, float duration,
                            float delayPerCoin, float startScale);

private:
    engine::Task<> RunStream(engine::Vector3 spawnPosition, engine::Vector3 targetPosition,
                             std::function<void()> onCoinReachDestination, int numberOfCoinsToSpawn, float duration,
                             float delayPerCoin, float startScale);
    engine::GameObject* SpawnCoin();

    engine::Ref<engine::Camera> _uiCamera;
    engine::Random _random;
};

}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
