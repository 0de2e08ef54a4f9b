#pragma once
// The time scale of one container, chained to the manager of the nearest ancestor container: the
// effective TimeScale is the own scale times the parent's, and every change of either is announced through
// OnTimeScaleChange with the new effective scale. The engine's global time is not touched; scene parts
// that follow the manager (bodies, particles, code counting its own time) read it or listen to it.
//
// Pause and resume of the mini-game session freeze and restore the own scale. A second Pause while paused
// keeps the saved scale, and Resume restores the own scale exactly, whatever the parent does meanwhile. A
// scale set while paused is kept for the resume and the game stays frozen until then.
// A negative or NaN scale is refused with a warning: a body would be given a negative mass.
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "contracts/minigames/framework/IMiniGamesEventsProvider.h"
#include "contracts/minigames/framework/IPauseHandler.h"
#include "contracts/minigames/framework/IResumeHandler.h"

namespace engine {
class Injector;
}

namespace Utils::TimeScale {

class TimeScaleManager final : public engine::IInitializable,
                               public engine::IDisposable,
                               public Game::Services::MiniGames::IPauseHandler,
                               public Game::Services::MiniGames::IResumeHandler {
public:
    explicit TimeScaleManager(float initialTimeScale = 1.0f);
    void Inject(engine::Injector& in);

    void Initialize() override;
    void Dispose() override;

    float TimeScale() const { return _timeScale * _parentTimeScale; }
    Utils::Events::Event<float>& OnTimeScaleChange() { return _onTimeScaleChange; }

    void SetTimeScale(float timeScale);

    engine::Task<> Pause() override;
    engine::Task<> Resume() override;

private:
    void HandleParentTimeScaleChange(float parentTimeScale);
    void Apply(float timeScale);

    std::weak_ptr<TimeScaleManager> _parentTimeScaleManager;
    std::shared_ptr<Game::Services::MiniGames::IMiniGamesEventsProvider> _miniGamesEventsProvider;
    float _parentTimeScale = 1.0f;
    float _timeScale = 1.0f;
    float _timeScaleBeforePause = 1.0f;
    bool _isPaused = false;
    Utils::Events::InvokableEvent<float> _onTimeScaleChange;
};

}  // namespace Utils::TimeScale
