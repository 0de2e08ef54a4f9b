#pragma once
// The scene's party: a disco ball that drops in and turns, sparkles that drift sideways (both still while
// the session is paused) and a background that cross-fades between its pictures.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace engine {
class MeshRenderer;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::MiniGames {
class IMiniGameManager;
}

namespace Game::MiniGames::MusicAndDance::Behaviours {

class DiscoBall final : public engine::Component {
public:
    static constexpr float kDrop = 5.0f;
    static constexpr float kDropSeconds = 1.0f;
    static constexpr float kDegreesPerSecond = 10.0f;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void Update() override;

    engine::Vector3 InitialPosition() const { return _initialPosition; }
    float Angle() const { return _angle; }

private:
    std::shared_ptr<IMiniGameManager> _miniGameManager;
    engine::Vector3 _initialPosition;
    float _angle = 0;
};

class Sparkles final : public engine::Component {
public:
    void Setup(float speed) { _speed = speed; }
    void Inject(engine::Injector& in) override;
    void Start() override;
    void Update() override;

    float OffsetX() const { return _offsetX; }

private:
    std::shared_ptr<IMiniGameManager> _miniGameManager;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    float _speed = 0.05f;
    float _offsetX = 0;
};

// Two full-size pictures, the next drawn over the current: every `_changeDelay` ms the next fades in over
// the current in 255 steps, then becomes the current and a newly drawn picture waits as the next.
class BackgroundGradient final : public engine::Component {
public:
    void Setup(std::vector<std::shared_ptr<engine::Sprite>> sprites, engine::SpriteRenderer* currentImg,
               engine::SpriteRenderer* nextImg, int changeSpeed, int changeDelay);
    void Start() override;

    engine::Task<> ChangeAlphaSoft(engine::SpriteRenderer* image, float changeTo);
    engine::SpriteRenderer* Current() const { return _currentImg.Get(); }
    engine::SpriteRenderer* Next() const { return _nextImg.Get(); }

private:
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
    engine::Ref<engine::SpriteRenderer> _currentImg;
    engine::Ref<engine::SpriteRenderer> _nextImg;
    int _changeSpeed = 1000;
    int _changeDelay = 3000;
};

}  // namespace Game::MiniGames::MusicAndDance::Behaviours
