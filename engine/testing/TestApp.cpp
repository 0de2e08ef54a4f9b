#include "engine/testing/TestApp.h"

#include <cmath>

namespace engine::testing {

TestApp::TestApp(std::uint64_t seed)
    : clock_(std::make_shared<FakeClock>()), realClock_(std::make_shared<FakeClock>()) {
    AppOptions o;
    o.clock = clock_;
    o.seed = seed;
    // A paced Run waits on a clock of its own, which the wait moves at once.
    o.realClock = realClock_;
    o.waitReal = [real = realClock_](double seconds) { real->Advance(seconds); };
    app_ = std::make_unique<App>(o);
}

void TestApp::Seconds(double seconds, float dt) {
    int n = static_cast<int>(std::ceil(seconds / dt - 1e-6));
    Frames(n, dt);
}

}  // namespace engine::testing
