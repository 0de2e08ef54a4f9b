#pragma once
// A countdown in whole milliseconds of scaled game time, ticked once per frame while it runs (bind it
// with the container's tick list, or tick it by hand). Durations are held in 64 bits.
//   Tick: time left -= the frame's whole milliseconds; at 0 or below it is set to 0, the timer stops and the
//   time-up listeners run; then, in every running tick, the progress listeners get time left / initial time
//   (0 for a zero duration).
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/di/ITickable.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/foundation/utils/events/ListenerList.h"

namespace Utils::Timers {

class Timer final : public engine::ITickable {
public:
    Timer() = default;
    explicit Timer(int sec) { SetupTime(sec); }
    // Counts down to a moment; a date without a time-zone mark is local time. The clock is the running
    // App's unless one is given.
    explicit Timer(const engine::DateTime& dateTime) { SetupTime(dateTime); }
    Timer(const engine::DateTime& dateTime, const engine::IClock& clock) { SetupTime(dateTime, clock); }

    void SetupTime(int seconds);
    void SetupTime(const engine::DateTime& dateTime);
    void SetupTime(const engine::DateTime& dateTime, const engine::IClock& clock);

    void Start() { _isRunning = true; }
    // Only a stop that is not silent calls the stop listeners; no stop calls the time-up listeners.
    void Stop(bool silent = true);
    void Reset() { _timeLeft = _initialTime; }

    void Tick() override;

    // Whole seconds, rounded up.
    int TimeLeft() const;
    std::int64_t TimeLeftMs() const { return _timeLeft; }
    bool IsRunning() const { return _isRunning; }

    void AddOnTimeIsUpListener(Utils::Events::Listener<> listener) { _onTimeIsUp.Add(std::move(listener)); }
    void RemoveOnTimeIsUpListener(const Utils::Events::Listener<>& listener) { _onTimeIsUp.Remove(listener); }
    void AddOnProgressListener(Utils::Events::Listener<float> listener) {
        _onProgress.Add(std::move(listener));
    }
    void RemoveOnProgressListener(const Utils::Events::Listener<float>& listener) {
        _onProgress.Remove(listener);
    }
    void AddOnStopListener(Utils::Events::Listener<> listener) { _onStop.Add(std::move(listener)); }
    void RemoveOnStopListener(const Utils::Events::Listener<>& listener) { _onStop.Remove(listener); }

private:
    std::int64_t _initialTime = 0;
    std::int64_t _timeLeft = 0;
    bool _isRunning = false;
    Utils::Events::ListenerList<> _onTimeIsUp;
    Utils::Events::ListenerList<float> _onProgress;
    Utils::Events::ListenerList<> _onStop;
};

}  // namespace Utils::Timers
