/*
 * Declares three classes that react to the game's state: the audio manager is driven by the
 * container through its initialise and dispose hooks, while the other two are components on the
 * camera and the ball. The audio manager and the camera adjuster take the same start, pause and
 * resume calls and each holds the events provider; the colour changer has just Inject and Start.
 * BuildDuzevIdaravScene calls Setup on both components right after adding them, so their bounds
 * and material are in place before injection.
 */
#pragma once
// The stair game's sounds (each effect its own short-lived copy, the music a looping one), the camera that
// follows the ball sideways within bounds, and the ball's colour taken from the pet's body.
#include <memory>

#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "contracts/minigames/framework/IStartGameHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "minigames/stair/StairTypes.h"

namespace engine {
class Injector;
class Material;
}  // namespace engine
namespace Game::Services::Customization {
class ICustomizationService;
}
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}

namespace Game::MiniGames::DuzevIdarav {

class BallController;

class DuzevIdaravAudioManager final : public IDuzevIdaravAudioManager,
                                      public engine::IInitializable,
                                      public engine::ILateDisposable,
                                      public Services::MiniGames::IStartGameHandler,
                                      public Services::MiniGames::IPauseHandler,
                                      public Services::MiniGames::IResumeHandler {
public:
    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;

    void PlayStairAudio(StairAudio audio) override;
    void StopBackgound() override;
    void ContinueBackground();
    // A copy of the source's object, playing as its template says, destroyed destroyTime seconds later
    // (kept when 0).
    engine::AudioSource* CreateNewSource(const engine::Prefab& stretchSource, int destroyTime);

    engine::Task<> StartGame() override;
    engine::Task<> Pause() override;
    engine::Task<> Resume() override;

    engine::AudioSource* Background() const { return _instanceBackgound.Get(); }

private:
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    // Templates, not live sources. SoundPrefab in the scene builder gives a template a null clip
    // and turns playOnAwake off when its wav is missing, so a copy of it stays silent.
    engine::Prefab _dead, _stair, _star, _respawn, _combo, _background;
    engine::Ref<engine::AudioSource> _instanceBackgound;
};

class DuzevIdaravCameraAdjuster final : public engine::Component,
                                        public Services::MiniGames::IStartGameHandler,
                                        public Services::MiniGames::IPauseHandler,
                                        public Services::MiniGames::IResumeHandler {
public:
    void Setup(float minPos, float maxPos);
    void Inject(engine::Injector& in);
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    engine::Task<> StartGame() override;
    engine::Task<> Pause() override;
    engine::Task<> Resume() override;
    // Changes _isPlay alone; _isStarted keeps its value, so the two flags can differ.
    void SetStatusGame(bool status) { _isPlay = status; }

private:
    // Used until Setup replaces them; the scene builder passes cameraMinX and cameraMaxX from the
    // art file.
    float _minPos = -1, _maxPos = 1;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    std::shared_ptr<BallController> _ball;
    engine::Ref<engine::Transform> _ballTransform;
    bool _isPlay = false;
    bool _isStarted = false;
    bool _registered = false;
};

class TumboMaterialColorChanger final : public engine::Component {
public:
    // Must match the name EnsureBallShader puts in place of "_Color"; under another name the
    // colour would not reach the ball's shader.
    static constexpr const char* kColorProperty = "_BaseColor";

    // Receives the same material instance AddBall gives the ball's renderer, so a colour set on it
    // shows without looking the renderer up.
    void Setup(std::shared_ptr<engine::Material> material) { _material = std::move(material); }
    void Inject(engine::Injector& in);
    void Start() override;

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customization;
    std::shared_ptr<engine::Material> _material;
};

}  // namespace Game::MiniGames::DuzevIdarav
