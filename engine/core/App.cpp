/*
 * Drives the game one frame at a time: Run chooses each frame's dt and does the waiting, Step
 * updates the time state and then runs the phases, and RunPhase calls the ticks. Live Apps form a
 * chain through previous_, so they must be destroyed in the reverse order of their construction.
 * No locking is done, so ticks, steps and lifecycle events belong on one thread.
 */
#include "engine/core/App.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine {
namespace {
App* current = nullptr;
}

App::App(AppOptions options)
    : clock_(options.clock ? options.clock : std::make_shared<SystemClock>()),
      realClock_(options.realClock ? options.realClock : std::make_shared<SystemClock>()),
      waitReal_(options.waitReal ? std::move(options.waitReal)
                                 : [](double seconds) {
                                       std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                                   }),
      maxFixedSteps_(options.maxFixedStepsPerFrame),
      targetFrameRate_(options.targetFrameRate) {
    // Stays null for any other clock, which Step then reads but does not advance.
    fakeClock_ = dynamic_cast<FakeClock*>(clock_.get());
    startMonotonic_ = clock_->MonotonicSeconds();
    Random::Shared().Seed(options.seed ? options.seed : static_cast<std::uint64_t>(clock_->UtcNowUnixMs()));
    Random::SetRunSeeded(options.seed != 0);
    previous_ = current;
    current = this;
    // Built last, so code run by the World constructor already finds this App through Current(),
    // with its clock and random seed ready.
    world_ = std::make_unique<World>(*this);
}

// current is restored last, so world hooks, OnTearDown handlers and extension destructors can all
// still reach this App.
App::~App() {
    // Hooks of the remaining objects still see this App and its world.
    world_->TearDown();
    // reset() clears the pointer before the World destructor runs, so hooks that need GetWorld()
    // have to run in TearDown above.
    world_.reset();
    OnTearDown.Invoke();
    while (!extensions_.empty()) {
        // The entry leaves the list before its object is destroyed, so that destructor cannot look
        // itself up. Testing empty() each round also covers an extension created during teardown.
        auto last = std::move(extensions_.back().ptr);
        extensions_.pop_back();
        last.reset();
    }
    current = previous_;
}

App& App::Current() {
    if (!current) throw std::logic_error("no App is running");
    return *current;
}

App* App::TryCurrent() { return current; }

std::shared_ptr<IClock> App::CurrentClock() {
    if (current) return current->clock_;
    static const auto system = std::make_shared<SystemClock>();
    return system;
}

// New entries go through pending even when the phase is idle, so MergePending is the one place
// that orders them. While the phase runs the merge has to wait, since an insertion would shift the
// indices RunPhase is walking. Ids start at 1, which leaves 0 free to mean no tick.
App::TickId App::AddTick(Phase phase, int order, std::function<void()> fn) {
    auto& list = phases_[static_cast<int>(phase)];
    TickId id = ++nextId_;
    Entry e{id, order, std::move(fn)};
    if (list.running) {
        list.pending.push_back(std::move(e));
    } else {
        list.pending.push_back(std::move(e));
        MergePending(list);
    }
    return id;
}

// An entry in entries is first blanked, which makes RunPhase skip it. It is erased here if the
// phase is idle, otherwise by RunPhase after its loop, so indices stay valid. An unknown id does
// nothing.
void App::RemoveTick(TickId id) {
    for (auto& list : phases_) {
        for (auto& e : list.entries)
            if (e.id == id) {
                e.fn = nullptr;
                list.dirty = true;
            }
        std::erase_if(list.pending, [id](const Entry& e) { return e.id == id; });
        if (!list.running && list.dirty) {
            std::erase_if(list.entries, [](const Entry& e) { return !e.fn; });
            list.dirty = false;
        }
    }
}

void App::MergePending(PhaseList& list) {
    if (list.pending.empty()) return;
    for (auto& e : list.pending) {
        // Stable: after every entry of the same or lower order.
        auto at = std::upper_bound(list.entries.begin(), list.entries.end(), e.order,
                                   [](int order, const Entry& x) { return order < x.order; });
        list.entries.insert(at, std::move(e));
    }
    list.pending.clear();
}

void App::RunPhase(Phase p) {
    auto& list = phases_[static_cast<int>(p)];
    MergePending(list);
    list.running = true;
    for (size_t i = 0; i < list.entries.size(); ++i) {
        if (!list.entries[i].fn) continue;
        auto fn = list.entries[i].fn;  // the entry may remove itself
        // A tick that throws is logged and stays registered, and the ticks after it still run.
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Exception("the frame loop", e);
        }
    }
    list.running = false;
    if (list.dirty) {
        std::erase_if(list.entries, [](const Entry& e) { return !e.fn; });
        list.dirty = false;
    }
}

void App::Step(float dt) {
    // Uses the full dt, before the limits below, so realtimeSinceStartup keeps the whole length of
    // a long frame while unscaledTime gains at most maximumDeltaTime.
    if (fakeClock_) fakeClock_->Advance(dt);
    dt = std::max(dt, 0.0f);
    auto& t = time_;
    t.frameCount += 1;
    t.realtimeSinceStartup = clock_->MonotonicSeconds() - startMonotonic_;
    t.unscaledDeltaTime = std::min(dt, t.maximumDeltaTime);
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.unscaledTime += t.unscaledDeltaTime;
    t.time += t.deltaTime;

    RunPhase(Phase::Input);

    // Carries the unused remainder to the next frame: with a 0.02 s step, a 0.05 s frame runs 2
    // steps and leaves 0.01, so the next such frame runs 3. A time scale of 0 adds nothing and
    // runs none.
    fixedAccumulator_ += t.deltaTime;
    const float frameDelta = t.deltaTime;
    int steps = 0;
    // A small tolerance keeps 0.02 + 0.02 + ... from losing a step to rounding.
    while (t.fixedDeltaTime > 0 && fixedAccumulator_ + 1e-7 >= t.fixedDeltaTime) {
        if (steps == maxFixedSteps_) {
            fixedAccumulator_ = 0;  // a stalled frame drops the backlog instead of spiralling
            break;
        }
        fixedAccumulator_ -= t.fixedDeltaTime;
        // Fixed ticks see the step length as deltaTime; the frame's own value is put back after
        // the loop for Update and later phases.
        t.deltaTime = t.fixedDeltaTime;
        t.inFixedStep = true;
        RunPhase(Phase::FixedUpdate);
        t.inFixedStep = false;
        ++steps;
    }
    // The tolerance can start a step up to 1e-7 s early and leave a tiny negative remainder, which
    // is dropped.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    t.deltaTime = frameDelta;

    RunPhase(Phase::Update);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::EndOfFrame);
    RunPhase(Phase::Cleanup);
    RunPhase(Phase::Render);
}

void App::Run(int maxFrames, float fixedDt) {
    if (fixedDt > 0) {
        const double realStart = realClock_->MonotonicSeconds();
        double stepped = 0;
        for (int frames = 0; !quitRequested_ && (maxFrames < 0 || frames < maxFrames); ++frames) {
            stepped += fixedDt;
            // Compares totals since the start of the run, not single frames, so inexact waits do
            // not add up. A run that has fallen behind skips the wait until it has caught up.
            const double ahead = stepped - (realClock_->MonotonicSeconds() - realStart);
            if (ahead > 0) waitReal_(ahead);
            Step(fixedDt);
        }
        return;
    }
    double last = clock_->MonotonicSeconds();
    for (int frames = 0; !quitRequested_ && (maxFrames < 0 || frames < maxFrames); ++frames) {
        const double frameStart = clock_->MonotonicSeconds();
        // The first frame has no earlier start to measure from and takes the nominal length; max
        // avoids dividing by a target of 0. Later frames measure start to start, so dt includes
        // the previous frame's wait.
        Step(frames == 0 ? 1.0f / std::max(targetFrameRate_, 1) : static_cast<float>(frameStart - last));
        last = frameStart;
        if (targetFrameRate_ > 0) {
            const double budget = 1.0 / targetFrameRate_;
            const double spent = clock_->MonotonicSeconds() - frameStart;
            if (spent < budget) waitReal_(budget - spent);
        }
    }
}

void App::RaiseFocus(bool focused) {
    if (focused_ == focused) return;
    // Set before the handlers run, so HasFocus() already gives them the new state and raising the
    // same state again from a handler returns at once.
    focused_ = focused;
    OnFocusChanged.Invoke(focused);
    OnAfterFocusChanged.Invoke(focused);
}

void App::RaisePause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    OnPause.Invoke(paused);
}

void App::RaiseQuit() {
    if (quitRaised_) return;
    // Set first so a handler that calls RaiseQuit again does not recurse. Unlike Quit(), which
    // only sets the flag that ends Run, this notifies the handlers beforehand.
    quitRaised_ = true;
    RaiseFocus(false);
    OnQuitting.Invoke();
    OnAfterQuitting.Invoke();
    quitRequested_ = true;
}

}  // namespace engine
