#pragma once
// The plank scene's sound board: a source per kind of sound, one shared by the three praise clips, the
// background loop, and one switch that silences everything (not stored: each load starts with sound on).
// It follows the session for the background: paused on pause and game over, back on resume and continue.
#include <array>
#include <memory>

#include "contracts/minigames/framework/IGameOverHandler.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IRespawnHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
namespace Game::Services::MiniGames {
class IMiniGamesEventsProvider;
}

namespace Game::MiniGames::Plank::Behaviours {

enum class PlankMusic : int {
    BackgroundMusic = 0,
    CharacterMoving = 1,
    CharacterFall = 2,
    CharaterRespawn = 3,
    PlankExtrude = 4,
    PlankFallAndHit = 5,
    PlankFall = 6,
    OkayClip = 7,
    CoolClip = 8,
    PerfectClip = 9,
    BoxCrush = 10,
};

class PlankAudioManager final : public engine::Component,
                                public Services::MiniGames::IPauseHandler,
                                public Services::MiniGames::IResumeHandler,
                                public Services::MiniGames::IGameOverHandler,
                                public Services::MiniGames::IRespawnHandler {
public:
    struct Sources {
        engine::AudioSource* background = nullptr;
        engine::AudioSource* characterMoving = nullptr;
        engine::AudioSource* characterFall = nullptr;
        engine::AudioSource* characterRespawn = nullptr;
        engine::AudioSource* plankExtrude = nullptr;
        engine::AudioSource* plankFallAndHit = nullptr;
        engine::AudioSource* plankFall = nullptr;
        engine::AudioSource* score = nullptr;
        engine::AudioSource* boxCrush = nullptr;
        std::shared_ptr<engine::AudioClip> okey, cool, perfect;
    };
    void Setup(const Sources& sources);

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void TryPlay(PlankMusic plankMusic);
    void Stop(PlankMusic plankMusic);
    void SetMusicStatus(bool status);
    bool IsMusicActive() const { return _isMusicActive; }
    // The source a sound plays on; none for a value outside the table.
    engine::AudioSource* SourceOf(PlankMusic plankMusic) const;

    engine::Task<> Pause() override;
    engine::Task<> Resume() override;
    engine::Task<> GameOver() override;
    engine::Task<> Respawn() override;

private:
    std::array<engine::Ref<engine::AudioSource>, 9> _sources;
    std::shared_ptr<engine::AudioClip> _okeyClip, _coolClip, _perfectClip;
    std::shared_ptr<Services::MiniGames::IMiniGamesEventsProvider> _events;
    bool _isMusicActive = true;
    bool _registered = false;
};

}  // namespace Game::MiniGames::Plank::Behaviours
