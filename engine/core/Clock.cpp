/*
 * Reads the system's wall clock, local time zone and steady clock for the IClock interface.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace engine {

std::int64_t SystemClock::UtcNowUnixMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetMinutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, so UTC+2 gives 7200 / 60 = 120.
    return static_cast<int>(local.tm_gmtoff / 60);
}

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
