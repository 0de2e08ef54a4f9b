/*
 * Keeps suspended coroutines in per-phase queues and resumes them from ticks registered with the
 * App. An awaitable hands its Waiter to a timer, yield or poll queue, or to the tracked list when
 * something else will wake it; list and slot record its place, so it can be taken out without a
 * search. Run marks waiters Ready and resumes them, while CancelWaiter detaches them and queues
 * them for DeliverCancellations. The queues hold bare pointers, so a Waiter has to leave them
 * before it is destroyed.
 */
#include "engine/async/TaskScheduler.h"

#include <limits>
#include <utility>

#include "engine/async/MainThread.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using detail::WaitList;
using detail::Waiter;
using detail::WaitState;

// Float frame deltas summed in double fall short of round numbers by a few ulps: 5 x 0.01f < 0.05f.
constexpr double kTolerance = 1e-6;

// Lets TryCurrent skip the extension lookup. Each scheduler keeps the earlier value in previous_
// and restores it when destroyed.
TaskScheduler* instance = nullptr;

// Only foreign coroutine types can throw out of resume(); a Task keeps its exception.
void ResumeGuarded(std::coroutine_handle<> h) {
    try {
        detail::Resume(h);
    } catch (const std::exception& e) {
        Log::Exception("a coroutine resumed by the task scheduler", e);
    } catch (...) {
        Log::UnknownException("a coroutine resumed by the task scheduler");
    }
}

bool Before(const Waiter* a, const Waiter* b) { return a->due < b->due || (a->due == b->due && a->seq < b->seq); }

// Heap moves go through here so that slot stays equal to the index, which Timers::Remove uses to
// find the waiter.
void Place(std::vector<Waiter*>& h, std::size_t i, Waiter* w) {
    h[i] = w;
    w->slot = i;
}

void SiftUp(std::vector<Waiter*>& h, std::size_t i) {
    Waiter* w = h[i];
    while (i > 0) {
        std::size_t parent = (i - 1) / 2;
        if (!Before(w, h[parent])) break;
        Place(h, i, h[parent]);
        i = parent;
    }
    Place(h, i, w);
}

void SiftDown(std::vector<Waiter*>& h, std::size_t i) {
    Waiter* w = h[i];
    const std::size_t n = h.size();
    for (;;) {
        std::size_t child = 2 * i + 1;
        if (child >= n) break;
        if (child + 1 < n && Before(h[child + 1], h[child])) ++child;
        if (!Before(h[child], w)) break;
        Place(h, i, h[child]);
        i = child;
    }
    Place(h, i, w);
}

// The last element fills the gap. Coming from another branch, it may belong below its new children
// or above its new parent, so both sifts run, though at most one moves it; last->slot is where
// SiftDown left it.
void HeapRemove(std::vector<Waiter*>& h, std::size_t i) {
    Waiter* last = h.back();
    h.pop_back();
    if (i == h.size()) return;
    Place(h, i, last);
    SiftDown(h, i);
    SiftUp(h, last->slot);
}

}  // namespace

std::size_t TaskScheduler::Timers::Size() const {
    std::size_t n = heap.size();
    for (std::size_t i = head; i < inOrder.size(); ++i) n += inOrder[i] != nullptr;
    return n;
}

// The lane takes a waiter when it is used up or the waiter is due no earlier than the last one
// appended, which keeps it sorted by (due, seq). With dues 5, 7, 6 the first two enter the lane
// and 6 goes to the heap; a following 7 joins the lane again.
void TaskScheduler::Timers::Add(Waiter* w) {
    if (head == inOrder.size() || w->due >= lastDue) {
        if (head == inOrder.size()) {
            // Slots keep counting across a reset: after three used entries with base 0, base
            // becomes 3 and the next waiter gets slot 3, index 0.
            base += inOrder.size();
            inOrder.clear();
            head = 0;
        }
        w->list = WaitList::InOrderTimer;
        w->slot = base + inOrder.size();
        inOrder.push_back(w);
        lastDue = w->due;
        return;
    }
    w->list = WaitList::Timer;
    heap.push_back(w);
    SiftUp(heap, heap.size() - 1);
}

void TaskScheduler::Timers::Remove(Waiter* w) {
    if (w->list == WaitList::Timer)
        HeapRemove(heap, w->slot);
    else
        inOrder[w->slot - base] = nullptr;
}

// Both lane and heap have their earliest waiter in front, so comparing the two fronts yields the
// overall order. Entries nulled by Remove are skipped first.
Waiter* TaskScheduler::Timers::PopDue(double now) {
    while (head < inOrder.size() && !inOrder[head]) ++head;
    Waiter* lane = head < inOrder.size() ? inOrder[head] : nullptr;
    Waiter* top = heap.empty() ? nullptr : heap.front();
    Waiter* w = lane && (!top || Before(lane, top)) ? lane : top;
    if (!w || w->due > now) return nullptr;
    if (w == lane) {
        inOrder[head++] = nullptr;
        // Erasing waits until at least half the lane is used up, so it never moves more entries
        // than were passed. With head 1024 of 2000, 976 move; slot 1500 is then found at index
        // 476, as base grew by 1024.
        if (head >= 1024 && head * 2 >= inOrder.size()) {
            inOrder.erase(inOrder.begin(), inOrder.begin() + static_cast<std::ptrdiff_t>(head));
            base += head;
            head = 0;
        }
    } else {
        HeapRemove(heap, 0);
    }
    return w;
}

void TaskScheduler::Timers::Collect(std::vector<Waiter*>& out) const {
    out.insert(out.end(), heap.begin(), heap.end());
    for (std::size_t i = head; i < inOrder.size(); ++i)
        if (inOrder[i]) out.push_back(inOrder[i]);
}

TaskScheduler::TaskScheduler(App& app) : app_(app), previous_(instance) {
    instance = this;
    detail::SetMainThread();
    // The fixed clock gets its own tick at the lowest order, so that the FixedUpdate run compares
    // timers with a clock that includes the current step.
    ticks_.push_back(app.AddTick(Phase::FixedUpdate, std::numeric_limits<int>::min(),
                                 [this] { fixedClock_ += app_.GetTime().deltaTime; }));
    ticks_.push_back(app.AddTick(Phase::FixedUpdate, TickOrder::PhysicsWaiters, [this] { Run(Phase::FixedUpdate); }));
    ticks_.push_back(app.AddTick(Phase::Update, TickOrder::Tasks - 1, [] { detail::DrainMainThread(false); }));
    ticks_.push_back(app.AddTick(Phase::Update, TickOrder::Tasks, [this] { Run(Phase::Update); }));
    ticks_.push_back(app.AddTick(Phase::LateUpdate, TickOrder::LateTasks, [this] { Run(Phase::LateUpdate); }));
    ticks_.push_back(app.AddTick(Phase::EndOfFrame, TickOrder::EndOfFrameTasks, [this] { Run(Phase::EndOfFrame); }));
    // Made first, the scheduler would go last: a task cancelled then would resume into services (the
    // asset catalog, ...) already freed.
    teardownListener_ = app.OnTearDown.Add([this] {
        tearingDown_ = true;
        CancelEverything();
    });
}

TaskScheduler::~TaskScheduler() {
    // Set before anything is resumed, so that a coroutine awaiting again during its cancellation
    // is refused instead of queued. instance is restored last because resumed code may still look
    // up the scheduler.
    tearingDown_ = true;
    app_.OnTearDown.Remove(teardownListener_);
    for (auto id : ticks_) app_.RemoveTick(id);
    CancelEverything();
    if (instance == this) instance = previous_;
}

TaskScheduler* TaskScheduler::TryCurrent() {
    App* app = App::TryCurrent();
    if (!app) return nullptr;
    if (instance && &instance->app_ == app) return instance;
    return &app->Extension<TaskScheduler>();
}

TaskScheduler& TaskScheduler::Current() {
    if (auto* s = TryCurrent()) return *s;
    return App::Current().Extension<TaskScheduler>();  // throws: no App is running
}

std::size_t TaskScheduler::PendingCount() const {
    std::size_t n = trackedCount_;
    for (const auto& q : queues_) {
        for (const auto& timers : q.timers) n += timers.Size();
        for (auto* w : q.yields) n += w != nullptr;
        for (auto* w : q.polls) n += w != nullptr;
        n += q.canceled.size();
    }
    return n;
}

Phase TaskScheduler::Normalize(Phase phase) {
    switch (phase) {
        case Phase::FixedUpdate:
        case Phase::Update:
        case Phase::LateUpdate:
        case Phase::EndOfFrame:
            return phase;
        default:
            if (!warnedPhase_) {
                warnedPhase_ = true;
                Log::Warning("tasks resume in FixedUpdate, Update, LateUpdate or EndOfFrame; using Update");
            }
            return Phase::Update;
    }
}

int TaskScheduler::Index(Phase phase) {
    switch (phase) {
        case Phase::FixedUpdate:
            return 0;
        case Phase::LateUpdate:
            return 2;
        case Phase::EndOfFrame:
            return 3;
        default:
            return 1;
    }
}

double TaskScheduler::Now(Phase phase, Clock clock) const {
    const auto& t = app_.GetTime();
    switch (clock) {
        case Clock::Scaled:
            return phase == Phase::FixedUpdate ? fixedClock_ : t.time;
        case Clock::Unscaled:
            return t.unscaledTime;
        case Clock::Realtime:
            return t.realtimeSinceStartup;
        default:
            return t.frameCount;
    }
}

// Needs w->phase set beforehand, since QueueOf picks the queue from it. The clock is stored so
// that Remove finds the same Timers again.
void TaskScheduler::AddTimer(Waiter* w, Clock clock, double due) {
    w->clock = static_cast<std::uint8_t>(clock);
    w->due = due;
    w->seq = ++nextSeq_;
    QueueOf(w).timers[static_cast<int>(clock)].Add(w);
}

void TaskScheduler::AddYield(Waiter* w) {
    auto& v = QueueOf(w).yields;
    w->list = WaitList::Yield;
    w->slot = v.size();
    v.push_back(w);
}

void TaskScheduler::AddPoll(Waiter* w) {
    auto& v = QueueOf(w).polls;
    w->list = WaitList::Poll;
    w->slot = v.size();
    v.push_back(w);
}

// Yields and polls are nulled, not erased: erasing would shift the slots of later waiters and
// upset the poll loop in Run, whose predicates may end up here. Resetting list makes a second call
// harmless.
void TaskScheduler::Remove(Waiter* w) {
    auto& q = QueueOf(w);
    switch (w->list) {
        case WaitList::Timer:
        case WaitList::InOrderTimer:
            q.timers[w->clock].Remove(w);
            break;
        case WaitList::Yield:
            q.yields[w->slot] = nullptr;
            break;
        case WaitList::Poll:
            q.polls[w->slot] = nullptr;
            q.pollsDirty = true;
            break;
        case WaitList::None:
            break;
    }
    w->list = WaitList::None;
}

void TaskScheduler::Track(Waiter* w) {
    w->prev = nullptr;
    w->next = tracked_;
    if (tracked_) tracked_->prev = w;
    tracked_ = w;
    w->tracked = true;
    ++trackedCount_;
}

void TaskScheduler::Untrack(Waiter* w) {
    if (!w->tracked) return;
    if (w->prev) w->prev->next = w->next;
    else tracked_ = w->next;
    if (w->next) w->next->prev = w->prev;
    w->prev = w->next = nullptr;
    w->tracked = false;
    --trackedCount_;
}

// Only a Suspended waiter is queued; a second cancel finds CancelQueued and returns, so it is not
// resumed twice.
void TaskScheduler::CancelWaiter(Waiter* w) {
    if (w->state == WaitState::Ready) {
        w->canceled = true;  // about to be resumed in the running pass; it throws there
        return;
    }
    if (w->state != WaitState::Suspended) return;
    w->Detach();
    w->canceled = true;
    w->state = WaitState::CancelQueued;
    QueueOf(w).canceled.push_back(w);
}

void TaskScheduler::DeliverCancellations(Queue& q) {
    // Resumed code may cancel more; those of this phase run in the same pass.
    while (!q.canceled.empty()) {
        // Moved out first, because resumed code may append to q.canceled while this list is being
        // walked.
        auto list = std::move(q.canceled);
        q.canceled.clear();
        for (Waiter* w : list) ResumeGuarded(w->handle);
    }
}

void TaskScheduler::Run(Phase phase) {
    auto& q = queues_[Index(phase)];
    DeliverCancellations(q);

    // Elapsed timers and yields are gathered before any of them resumes. A coroutine that yields
    // again therefore lands in the emptied queue and waits for the next run instead of looping
    // within this one.
    std::vector<Waiter*> batch;
    batch.swap(q.batch);
    for (int c = 0; c < kClocks; ++c) {
        // Five steps of 0.01f sum to about 0.0499999989; the tolerance lets a wait of 0.05 end on
        // the fifth step, not the sixth.
        const double now = Now(phase, static_cast<Clock>(c)) + kTolerance;
        while (Waiter* w = q.timers[c].PopDue(now)) {
            w->list = WaitList::None;
            w->state = WaitState::Ready;
            batch.push_back(w);
        }
    }
    for (Waiter* w : q.yields) {
        if (!w) continue;
        w->list = WaitList::None;
        w->state = WaitState::Ready;
        batch.push_back(w);
    }
    q.yields.clear();
    for (Waiter* w : batch) ResumeGuarded(w->handle);
    batch.clear();
    // Hands the larger buffer back so that later runs can reuse its allocation.
    if (q.batch.capacity() < batch.capacity()) q.batch.swap(batch);

    // Waiters added by the predicates or by resumed code sit past n and wait for the next run.
    const std::size_t n = q.polls.size();
    for (std::size_t i = 0; i < n; ++i) {
        Waiter* w = q.polls[i];
        if (!w) continue;
        bool done;
        try {
            done = w->Poll();
        } catch (...) {
            // A throwing predicate ends the wait; the exception is kept in the waiter and the
            // coroutine is resumed.
            w->error = std::current_exception();
            done = true;
        }
        // The predicate may have cancelled or removed this very waiter. The slot is compared
        // first, so w is not read once it has left the queue.
        if (!done || q.polls[i] != w || w->state != WaitState::Suspended) continue;
        q.polls[i] = nullptr;
        q.pollsDirty = true;
        w->list = WaitList::None;
        w->state = WaitState::Ready;
        ResumeGuarded(w->handle);
    }
    // Compaction waits until the loop is over because the loop relies on fixed indices. Survivors
    // keep their order: in [A, null, C], C moves from slot 2 to 1.
    if (q.pollsDirty) {
        std::size_t k = 0;
        for (Waiter* w : q.polls)
            if (w) {
                w->slot = k;
                q.polls[k++] = w;
            }
        q.polls.resize(k);
        q.pollsDirty = false;
    }

    DeliverCancellations(q);
}

void TaskScheduler::CancelEverything() {
    // New awaits fail at once while tearing down, so this ends unless user code loops on caught cancellations.
    for (;;) {
        // Waiters are copied out first, since cancelling unlinks them from the lists being walked.
        std::vector<Waiter*> all;
        for (auto& q : queues_) {
            for (const auto& timers : q.timers) timers.Collect(all);
            for (Waiter* w : q.yields)
                if (w) all.push_back(w);
            for (Waiter* w : q.polls)
                if (w) all.push_back(w);
        }
        for (Waiter* w = tracked_; w; w = w->next) all.push_back(w);
        bool any = !all.empty();
        for (Waiter* w : all) CancelWaiter(w);
        for (auto& q : queues_) {
            any = any || !q.canceled.empty();
            DeliverCancellations(q);
        }
        // The drain stands left of || so that it runs even when any is already true. A round that
        // found no waiter, cancellation or posted work ends the loop.
        any = detail::DrainMainThread(true) || any;
        if (!any) break;
    }
}

}  // namespace engine
