#pragma once
// A stepped App for tests: fake clock, fixed seed, 60 frames per second.
#include <memory>

#include "engine/core/App.h"

namespace engine::testing {

class TestApp {
public:
    explicit TestApp(std::uint64_t seed = 1234);
    App& app() { return *app_; }
    FakeClock& clock() { return *clock_; }
    // The real time App::Run paces against; its waits advance it.
    FakeClock& realClock() { return *realClock_; }

    void Frame(float dt = 1.0f / 60.0f) { app_->Step(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) app_->Step(dt);
    }
    // Frames of dt until the given (scaled-independent) seconds have passed.
    void Seconds(double seconds, float dt = 1.0f / 60.0f);

private:
    std::shared_ptr<FakeClock> clock_;
    std::shared_ptr<FakeClock> realClock_;
    std::unique_ptr<App> app_;
};

}  // namespace engine::testing
