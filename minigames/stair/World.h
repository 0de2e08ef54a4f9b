#pragma once
// The stair game's scene objects: a stair and its swaying kind, what sits on a stair (junk and stars), the
// dead zone's marker and the rising "+N" text.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/utils/pools/IPoolObjectDespawnHandler.h"

namespace engine {
class Injector;
class Material;
class TextMesh;
}  // namespace engine

namespace Game::MiniGames::DuzevIdarav {
class BarriersPool;
class StarsPool;
}  // namespace Game::MiniGames::DuzevIdarav

namespace Game::Mechanics::DuzevIdarav::World {

class ObjectOnStair : public engine::Component {};

// A piece of junk (or a spike); Id names the template it was made from.
class Barrier final : public ObjectOnStair, public Utils::Pools::IPoolObjectDespawnHandler {
public:
    void Setup(std::string id) { _id = std::move(id); }
    const std::string& Id() const { return _id; }

    // Shrinks and spins away over half a second; it stays on its stair until the stair is recycled.
    void Destroy();
    // A pooled barrier comes back whole: a shrink still running would empty its next stair.
    void OnDespawn() override;

private:
    std::string _id;
};

class Star final : public ObjectOnStair {
public:
    void Setup(engine::Color initialColor, engine::Color color);

    // The barriers on the same stair, in child order.
    std::vector<Barrier*> GetBarriers() const;
    void ChangeColor();
    void SetInitialColor();
    engine::Color CurrentColor() const;

    void Awake() override;

private:
    engine::Color _initialColor{1, 1, 1, 1};
    engine::Color _color{1, 1, 1, 1};
    std::shared_ptr<engine::Material> _material;
    engine::TweenHandle _colorTween;
};

// Touching one ends the run.
class DeadCollider final : public engine::Component {};

class Stair : public engine::Component {
public:
    void Setup(std::string id) { _id = std::move(id); }
    void Inject(engine::Injector& in);
    const std::string& Id() const { return _id; }

    void InitStair(engine::Vector3 delta);
    void ChangeLerpPos();
    // Drives y and z along the current step; x is never driven by the step.
    virtual void MoveStair(float t);
    // Called as the conveyor hands the stair back to its pool.
    virtual void OnRecycle() {}

    void AddBarrier(Game::Mechanics::DuzevIdarav::World::Barrier* barrier);
    void SetStar(Star* star);
    void DespawnBarriers();
    void DespawnStar();

    const std::vector<engine::Ref<Barrier>>& Barriers() const { return _barriers; }
    Star* GetStar() const { return _star.Get(); }
    engine::Vector3 StartLerpPos() const { return _startLerpPos; }
    engine::Vector3 FinishLerpPos() const { return _finishLerpPos; }

protected:
    engine::Vector3 _startLerpPos;
    engine::Vector3 _finishLerpPos;
    engine::Vector3 _deltaPosition;

private:
    std::string _id = "static";
    std::vector<engine::Ref<Barrier>> _barriers;
    engine::Ref<Star> _star;
    std::shared_ptr<Game::MiniGames::DuzevIdarav::BarriersPool> _barriersPool;
    std::shared_ptr<Game::MiniGames::DuzevIdarav::StarsPool> _starsPool;
};

// A stair that also sways left and right on its own clock (a pause of the session does not stop it).
class DinamicStair final : public Stair {
public:
    void SetupSway(float directionX, float deltaPos, float time);
    void MoveStair(float t) override;
    void OnRecycle() override;
    float DeltaPos() const { return _deltaPos; }

private:
    float _directionX = -1;
    float _deltaPos = 1;
    float _time = 2;
    engine::TweenHandle _tween;
};

// "+N" rising over a landing; it removes itself after a moment.
class FloatingText final : public engine::Component {
public:
    void Setup(engine::Color comboColor, float delayBeforeDestroy = 0.5f);
    void SetText(const std::string& text);
    void SetColor();
    const std::string& GetText() const;
    engine::Color GetColor() const;

    void Awake() override;
    void Start() override;

private:
    float _delayBeforeDestoy = 0.5f;
    engine::Color _comboColor{1, 0.8f, 0.2f, 1};
    engine::Ref<engine::TextMesh> _text;
};

}  // namespace Game::Mechanics::DuzevIdarav::World
