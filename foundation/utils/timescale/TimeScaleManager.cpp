/*
 * Holds a container's own scale and the last scale heard from its parent, and announces their
 * product when either is set. Inject finds the parent, Initialize starts listening to it and to
 * the session, and Dispose undoes both. Pauses, resumes and the scales accepted outside a pause go
 * through Apply.
 */
#include "foundation/utils/timescale/TimeScaleManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "contracts/foundation/utils/events/Listener.h"

namespace Utils::TimeScale {
namespace {

bool IsValidScale(float s) {
    return s >= 0.0f && !std::isnan(s);
}

}  // namespace

TimeScaleManager::TimeScaleManager(float initialTimeScale) {
    if (IsValidScale(initialTimeScale))
        _timeScale = initialTimeScale;
    else
        engine::Log::Warning("Time scale {} is refused; the manager starts at 1", initialTimeScale);
}

void TimeScaleManager::Inject(engine::Injector& in) {
    in.TryResolve(_miniGamesEventsProvider);
    // The nearest ancestor container's manager (a lookup there also searches its own ancestors).
    if (engine::Container* parent = in.GetContainer().GetParent()) {
        auto found = parent->TryResolve<TimeScaleManager>();
        _parentTimeScaleManager = found;
        if (found) _parentTimeScale = found->TimeScale();
    }
}

void TimeScaleManager::Initialize() {
    if (_miniGamesEventsProvider) _miniGamesEventsProvider->AddHandler(*this);
    if (auto parent = _parentTimeScaleManager.lock()) {
        // Read again, since the parent may have changed between Inject and this subscription.
        _parentTimeScale = parent->TimeScale();
        parent->OnTimeScaleChange().AddListener(
            Utils::Events::Listener<float>(this, &TimeScaleManager::HandleParentTimeScaleChange));
    }
}

void TimeScaleManager::Dispose() {
    if (_miniGamesEventsProvider) _miniGamesEventsProvider->RemoveHandler(*this);
    // The parent is held weakly and may already be gone, in which case there is no listener left
    // to remove.
    if (auto parent = _parentTimeScaleManager.lock())
        parent->OnTimeScaleChange().RemoveListener(
            Utils::Events::Listener<float>(this, &TimeScaleManager::HandleParentTimeScaleChange));
}

void TimeScaleManager::SetTimeScale(float timeScale) {
    if (!IsValidScale(timeScale)) {
        engine::Log::Warning("Time scale {} is refused; it stays {}", timeScale, _timeScale);
        return;
    }
    // While paused the game stays frozen: the scale asked for is the one the resume brings back.
    if (_isPaused) {
        _timeScaleBeforePause = timeScale;
        return;
    }
    Apply(timeScale);
}

// The own scale is stored before the announcement, so a listener that reads TimeScale() gets the
// value it was sent.
void TimeScaleManager::Apply(float timeScale) {
    _timeScale = timeScale;
    _onTimeScaleChange.Invoke(_parentTimeScale * timeScale);
}

void TimeScaleManager::HandleParentTimeScaleChange(float parentTimeScale) {
    _parentTimeScale = parentTimeScale;
    _onTimeScaleChange.Invoke(_timeScale * parentTimeScale);
}

engine::Task<> TimeScaleManager::Pause() {
    if (!_isPaused) {
        _timeScaleBeforePause = _timeScale;
        // Set before the announcement, so a scale set by a listener is kept for the resume.
        _isPaused = true;
    }
    Apply(0.0f);
    co_return;
}

engine::Task<> TimeScaleManager::Resume() {
    // A resume without a pause before it leaves the scale alone rather than restoring a scale never saved.
    if (!_isPaused) co_return;
    // Cleared before the announcement, so a scale set by a listener takes effect at once.
    _isPaused = false;
    Apply(_timeScaleBeforePause);
}

}  // namespace Utils::TimeScale
