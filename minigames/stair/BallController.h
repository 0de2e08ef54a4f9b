#pragma once
// The ball: it bounces on the loop clock so that a stair arrives under it at the bottom of every bounce,
// follows the finger sideways, and judges each contact: junk or the dead zone ends the run, a stair or a
// star scores (a fourth star in a row clears the junk around it).
#include <memory>
#include <string>
#include <vector>

#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ITriggerListener.h"
#include "foundation/engine/input/InputPointer.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/stair/StairTypes.h"
#include "minigames/stair/World.h"

namespace engine {
class Collider;
class Injector;
class ParticleSystem;
class SignalBus;
class SkinnedMeshRenderer;
}  // namespace engine
namespace Services::Input {
class IInputService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::MiniGames {
class IMiniGameManager;
}
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}

namespace Game::MiniGames::DuzevIdarav {

class DuzevIdaravProgressManager;

class BallController final : public engine::Component,
                             public engine::ITriggerListener,
                             public Services::MiniGames::IStartGameHandler,
                             public Services::MiniGames::IPauseHandler,
                             public Services::MiniGames::IResumeHandler {
public:
    static constexpr float SENSIVITY_COEF = 100.0f;

    struct Looks {
        engine::AnimationCurve jumpCurve;
        engine::AnimationCurve animationShapeCurve;
        engine::AnimationCurve deformScaleYCurve;
        float height = 1.5f;
        float minXPos = -1;
        float maxXPos = 1;
        engine::Prefab floatingTextTemplate;
        engine::Prefab deadParticle;
        engine::Ref<engine::ParticleSystem> respawnParticle;
    };
    void Setup(Looks looks);
    // The scene's services; the ball takes the loop time and the unlock from here on.
    void Inject(engine::Injector& in);

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;

    engine::Task<> StartGame() override;
    engine::Task<> Pause() override;
    engine::Task<> Resume() override;
    void IsPlaynig(bool status);

    void SetLoopTime(const UpdateLoopTimeSignal& signal) { _loopTime = signal.looptime; }
    void SetLimitForXAxisMovement() { _isNeedLimitForXAxis = false; }
    void OnPointerMove(const ::Services::Input::InputPointer& pointer);

    Utils::Events::Event<>& OnJump() { return _onJump; }
    bool IsPlaying() const { return _isPlay; }
    float LoopTime() const { return _loopTime; }
    bool IsLimitedOnX() const { return _isNeedLimitForXAxis; }

private:
    void Die();
    void DelayEnableCollider();
    void SetColliderEnabled(bool enabled);
    void AnimateMesh(float progressJump);
    Game::Mechanics::DuzevIdarav::World::FloatingText* InstatiateFloatingText(const std::string& text,
                                                                              bool isCombo);
    void InstatiateFloatingTextOnBarrier(
        const std::vector<Game::Mechanics::DuzevIdarav::World::Barrier*>& barriers);
    void CreateParticle(const engine::Prefab& particle);
    void RespawnAnimation();
    void Play(StairAudio audio);

    Looks _looks;
    std::shared_ptr<DuzevIdaravProgressManager> _progress;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::MiniGames::IMiniGameManager> _manager;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    std::shared_ptr<::Services::Input::IInputService> _input;
    std::shared_ptr<IDuzevIdaravAudioManager> _audio;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    engine::Ref<engine::SkinnedMeshRenderer> _renderer;
    engine::Ref<engine::Collider> _collider;

    float _sensivityX = 0.8f;
    bool _isNeedLimitForXAxis = true;
    engine::Vector3 _startBallPos;
    float _loopTime = 1;
    float _startFixedTime = 0;
    bool _isPlay = false;
    bool _isStarted = false;
    bool _isDead = false;
    bool _injected = false;
    // A dead-zone contact waits a step: the stair reported in the same step (in collider order) wins it.
    bool _pendingFall = false;
    Utils::Events::InvokableEvent<> _onJump;
};

}  // namespace Game::MiniGames::DuzevIdarav
