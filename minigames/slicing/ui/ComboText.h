#pragma once
// "Combo ×N" popping up where a combo ended: projected from the world through the gameplay camera onto the
// display, it scales up with an overshoot, bursts sparkles and fades; a new combo moves it and pops again.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class ParticleSystem;
class RectTransform;
class SignalBus;
class Text;
}  // namespace engine
namespace Game::MiniGames::ZuvurOvezu {
struct ComboSignal;
}

namespace UI::Scenes::ZuvurOvezu {

class ComboText final : public engine::Component {
public:
    // `format` holds the count's token {0}.
    void Setup(engine::Text* text, engine::ParticleSystem* particles, engine::Camera* gameplayCamera,
               std::string format = "Combo \u00D7{0}");
    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    void HandleCombo(const Game::MiniGames::ZuvurOvezu::ComboSignal& signal);

private:
    engine::Task<> Pop(int count, engine::Vector3 worldPos);

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Camera> _gameplayCamera;
    std::shared_ptr<engine::SignalBus> _signalBus;
    engine::TweenHandle _fadeIn, _scale, _fadeOut;
    std::string _format = "Combo \u00D7{0}";
    float _targetScale = 1;
    bool _subscribed = false;
};

}  // namespace UI::Scenes::ZuvurOvezu
