#pragma once
// The frame loop. One frame runs these phases in order:
//   Input -> FixedUpdate (0..n fixed steps of FixedDeltaTime, accumulated from scaled time)
//   -> Update -> LateUpdate -> EndOfFrame -> Cleanup -> Render
// Each phase runs its tick entries sorted by order, then by the time they were added. Entries
// added while a phase runs take effect at that phase's next run; removed ones stop at once.
// The order values below place the engine's own work inside a phase.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"

namespace engine {

class World;

enum class Phase { Input, FixedUpdate, Update, LateUpdate, EndOfFrame, Cleanup, Render, Count };

namespace TickOrder {
// Input
constexpr int InputDevices = 0;
constexpr int InputProviders = 100;
// FixedUpdate
constexpr int FixedComponents = 0;
constexpr int FixedTickables = 50;
constexpr int Physics = 100;
constexpr int PhysicsWaiters = 200;
// Update
constexpr int ComponentStart = -100;
constexpr int Components = 0;
constexpr int Tickables = 100;
constexpr int Tasks = 200;
constexpr int Tweens = 300;
// LateUpdate
constexpr int LateComponents = 0;
constexpr int LateTickables = 100;
constexpr int LateTasks = 200;
// EndOfFrame
constexpr int EndOfFrameTasks = 0;
// Cleanup
constexpr int DelayedDestroys = 0;
constexpr int DeferredDestroys = 100;
constexpr int SceneSwitches = 200;
// Render
constexpr int Cameras = 0;
constexpr int Canvases = 100;
constexpr int Present = 1000;
}  // namespace TickOrder

struct AppOptions {
    std::shared_ptr<IClock> clock;  // default: the system clock
    std::uint64_t seed = 0;         // 0: seeded from the clock
    int targetFrameRate = 60;
    int maxFixedStepsPerFrame = 8;
    // The real time a stepped Run may not get ahead of, and how it waits for it (default: the system
    // clock and a sleep). Tests inject both so that pacing needs no real waiting.
    std::shared_ptr<IClock> realClock;
    std::function<void(double seconds)> waitReal;
};

class App {
public:
    using TickId = std::uint64_t;

    explicit App(AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The App that is running; there is at most one at a time.
    static App& Current();
    static App* TryCurrent();
    // The running app's clock, else the system's: for code that may run before or without an app.
    static std::shared_ptr<IClock> CurrentClock();

    TickId AddTick(Phase phase, int order, std::function<void()> fn);
    void RemoveTick(TickId id);

    // One frame of dt seconds (unscaled). Tests drive the loop with it; a FakeClock advances with it.
    void Step(float dt);
    // Frames paced by the target frame rate until Quit() or until maxFrames have run (-1: no limit).
    // fixedDt > 0 runs each frame with that dt, as headless runs do, so that they give the same result
    // on every machine; a frame that would take the game's time ahead of real time waits for it, so a
    // stepped run never dates anything in the future.
    void Run(int maxFrames = -1, float fixedDt = 0);
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    Time::State& GetTime() { return time_; }
    IClock& Clock() { return *clock_; }
    std::shared_ptr<IClock> ClockPtr() const { return clock_; }
    World& GetWorld() { return *world_; }
    // Null once the App has destroyed its world (while its extensions go).
    World* TryGetWorld() { return world_.get(); }

    // Per-App services of engine modules (the task scheduler, the tween manager, ...), created on first
    // use with App& and destroyed after the world, newest first.
    template <class T>
    T& Extension() {
        const void* key = ExtensionKey<T>();
        for (auto& e : extensions_)
            if (e.key == key) return *static_cast<T*>(e.ptr.get());
        auto p = std::make_shared<T>(*this);
        T& ref = *p;
        extensions_.push_back({key, std::move(p)});
        return ref;
    }
    template <class T>
    T* FindExtension() const {
        for (auto& e : extensions_)
            if (e.key == ExtensionKey<T>()) return static_cast<T*>(e.ptr.get());
        return nullptr;
    }

    // App lifecycle, raised by the desktop shell from window events and by tests.
    Callbacks<bool> OnFocusChanged;  // true: gained
    Callbacks<bool> OnPause;         // true: paused (suspended)
    Callbacks<> OnQuitting;
    // Handlers that must run after every handler above has written (the store flush).
    Callbacks<bool> OnAfterFocusChanged;
    Callbacks<> OnAfterQuitting;
    // Every few seconds of play (StoreAutoSave), just before the store is flushed: handlers write what a
    // crash must not lose. It means nothing about focus or pause.
    Callbacks<> OnPeriodicSave;
    // Raised once by the destructor, after the world has gone and before the extensions go: what still
    // runs on them (pending tasks) ends while every one of them stands.
    Callbacks<> OnTearDown;
    bool HasFocus() const { return focused_; }
    bool IsPaused() const { return paused_; }
    void RaiseFocus(bool focused);
    void RaisePause(bool paused);
    // Raises focus loss first when focused, so what is saved on focus loss is saved on quit too.
    void RaiseQuit();

private:
    struct Entry {
        TickId id;
        int order;
        std::function<void()> fn;
    };
    struct PhaseList {
        std::vector<Entry> entries;
        std::vector<Entry> pending;
        bool running = false;
        bool dirty = false;
    };
    template <class T>
    static const void* ExtensionKey() {
        static const char key = 0;
        return &key;
    }
    struct ExtensionEntry {
        const void* key;
        std::shared_ptr<void> ptr;
    };
    std::vector<ExtensionEntry> extensions_;

    void RunPhase(Phase p);
    void MergePending(PhaseList& list);

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IClock> realClock_;
    std::function<void(double)> waitReal_;
    FakeClock* fakeClock_ = nullptr;
    Time::State time_;
    std::unique_ptr<World> world_;
    PhaseList phases_[static_cast<int>(Phase::Count)];
    TickId nextId_ = 0;
    double startMonotonic_ = 0;
    double fixedAccumulator_ = 0;
    int maxFixedSteps_ = 8;
    int targetFrameRate_ = 60;
    bool quitRequested_ = false;
    bool quitRaised_ = false;
    bool focused_ = true;
    bool paused_ = false;
    App* previous_ = nullptr;
};

}  // namespace engine
