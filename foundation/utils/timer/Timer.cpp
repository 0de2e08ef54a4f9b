/*
 * Counts the time left down frame by frame and tells listeners about progress, expiry and stops
 * that are not silent. SetupTime sets the duration without starting the timer, and Stop keeps the
 * time left, so a later Start resumes.
 */
#include "foundation/utils/timer/Timer.h"

#include <limits>

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace Utils::Timers {

void Timer::SetupTime(int seconds) {
    // Widened before the product: 40 days are 3,456,000,000 ms, past a signed 32-bit value.
    _initialTime = _timeLeft = static_cast<std::int64_t>(seconds) * 1000;
}

void Timer::SetupTime(const engine::DateTime& dateTime) {
    SetupTime(dateTime, *engine::App::CurrentClock());
}

void Timer::SetupTime(const engine::DateTime& dateTime, const engine::IClock& clock) {
    const engine::DateTime now = dateTime.kind == engine::DateTimeKind::Utc ? engine::DateTime::UtcNow(clock)
                                                                            : engine::DateTime::Now(clock);
    // Integer division drops the fraction toward zero, in the past as in the future.
    _initialTime = _timeLeft = (dateTime.ticks - now.ticks) / engine::DateTime::TicksPerMillisecond;
}

void Timer::Stop(bool silent) {
    _isRunning = false;
    if (!silent) _onStop.Invoke();
}

void Timer::Tick() {
    if (!_isRunning) return;
    _timeLeft -= static_cast<std::int64_t>(engine::Time::DeltaTime() * 1000.0f);
    if (_timeLeft <= 0) {
        // The state is settled before the listeners run, so one of them may reset and restart the
        // timer; the progress below then uses the new values.
        _timeLeft = 0;
        _isRunning = false;
        _onTimeIsUp.Invoke();
    }
    const float progress =
        _initialTime == 0 ? 0.0f : static_cast<float>(_timeLeft) / static_cast<float>(_initialTime);
    _onProgress.Invoke(progress);
}

int Timer::TimeLeft() const {
    std::int64_t seconds = _timeLeft / 1000;
    // 2984 ms gives 3 and 2000 gives 2. -1500 gives -1, as division toward zero already rounds
    // negatives up.
    if (_timeLeft % 1000 > 0) ++seconds;
    if (seconds > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

}  // namespace Utils::Timers
