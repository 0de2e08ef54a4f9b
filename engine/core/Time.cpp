/*
 * Static accessors that forward to the Time::State of the current App, so an App must be current
 * whenever one is called.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/App.h"

namespace engine {
namespace {
Time::State& S() { return App::Current().GetTime(); }
}  // namespace

float Time::DeltaTime() { return S().deltaTime; }
// Inside a fixed step this reports the fixed step length, not the frame's unscaled time.
float Time::UnscaledDeltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return S().fixedDeltaTime; }
// The floor keeps the step above zero: a request for 0 stores 0.0001.
void Time::SetFixedDeltaTime(float seconds) { S().fixedDeltaTime = std::max(seconds, 0.0001f); }
float Time::MaximumDeltaTime() { return S().maximumDeltaTime; }
float Time::TimeScale() { return S().timeScale; }
void Time::SetTimeScale(float scale) { S().timeScale = std::max(scale, 0.0f); }
int Time::FrameCount() { return S().frameCount; }
double Time::TimeSinceStart() { return S().time; }
double Time::UnscaledTimeSinceStart() { return S().unscaledTime; }
double Time::RealtimeSinceStartup() { return S().realtimeSinceStartup; }
bool Time::InFixedStep() { return S().inFixedStep; }

}  // namespace engine
