/*
 * Owns the scenes and drives the component lifecycle: it runs pending starts, the per-phase
 * updates and the destruction of objects. The constructor registers these steps as App ticks.
 * Queued destroys pass from delayed_ to deferred_ and end in DestroyObject or DestroyComponent,
 * which call the hooks and move the owning pointer to graveyard_, so memory is released only
 * later. Hooks may re-enter this class, which is why flags are set before a hook is called and
 * lists are moved out before they are walked.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <functional>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// The persistent scene is held apart from scenes_, so FindScene and GetScenes do not report it.
World::World(App& app) : app_(app), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    active_ = &CreateScene("Untitled");
    // Starts are registered for the fixed phase as well as for Update, because ForEachTicking
    // skips a component until it has started.
    app.AddTick(Phase::FixedUpdate, TickOrder::FixedComponents - 1, [this] { RunStarts(); });
    app.AddTick(Phase::FixedUpdate, TickOrder::FixedComponents, [this] { RunFixedUpdate(); });
    app.AddTick(Phase::Update, TickOrder::ComponentStart, [this] { RunStarts(); });
    app.AddTick(Phase::Update, TickOrder::Components, [this] { RunUpdate(); });
    app.AddTick(Phase::LateUpdate, TickOrder::LateComponents, [this] { RunLateUpdate(); });
    app.AddTick(Phase::Cleanup, TickOrder::DelayedDestroys, [this] { RunDelayedDestroys(); });
    app.AddTick(Phase::Cleanup, TickOrder::DeferredDestroys, [this] { RunDeferredDestroys(); });
}

World::~World() { TearDown(); }

void World::TearDown() {
    // The destructor calls this again after an explicit teardown; the flag makes the second call
    // do nothing. It also stops DestroyScene from creating a replacement scene, which would keep
    // the loop below running forever.
    if (tearingDown_) return;
    // Objects of every scene are destroyed with their hooks while the App is still current.
    tearingDown_ = true;
    while (!scenes_.empty()) DestroyScene(*scenes_.back());
    DestroyScene(*persistent_);
    graveyard_.clear();
}

World& World::Current() { return App::Current().GetWorld(); }

void World::SetActiveScene(Scene& scene) { active_ = &scene; }

// The returned reference survives later additions, since the vector holds pointers and not the
// scenes themselves.
Scene& World::CreateScene(const std::string& name, bool loaded) {
    scenes_.push_back(std::make_unique<Scene>(name));
    scenes_.back()->loaded_ = loaded;
    return *scenes_.back();
}

void World::DestroyScene(Scene& scene) {
    scene.lifetime_.Cancel();
    // Roots in reverse order, each with its subtree.
    while (!scene.roots_.empty()) {
        // A shared copy, so the root outlives its removal from the list during DestroyObject.
        auto root = scene.roots_.back();
        DestroyObject(root.get());
        // DestroyObject normally detaches the root already. If it returned early, as for an object
        // already marked, the root is removed here so that the loop makes progress.
        if (!scene.roots_.empty() && scene.roots_.back() == root) scene.roots_.pop_back();
    }
    // The persistent scene is emptied but stays in existence.
    if (&scene == persistent_.get()) return;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
    if (it != scenes_.end()) {
        // Taken out of the list first, so the scene still exists while active_ is compared and
        // replaced. It is freed at the end of this block.
        std::unique_ptr<Scene> keep = std::move(*it);
        scenes_.erase(it);
        if (active_ == keep.get() && !tearingDown_)
            active_ = scenes_.empty() ? &CreateScene("Untitled") : scenes_.front().get();
    }
}

Scene* World::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->GetName() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::GetScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

// Only records the request. The delay counts in scaled time, so it stands still at time scale 0; a
// delay of zero or less goes straight to the deferred list.
void World::QueueDestroy(Object* object, float delaySeconds) {
    if (object->IsDestroyed()) return;
    if (delaySeconds > 0)
        delayed_.push_back({Ref<Object>(object), app_.GetTime().time + delaySeconds});
    else
        deferred_.push_back(Ref<Object>(object));
}

// Runs the hooks before returning. An Object that is neither a GameObject nor a Component is
// ignored.
void World::DestroyImmediate(Object* object) {
    if (!object || object->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyObject(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponent(c);
}

// Destroys a whole subtree in separate passes: cancel lifetimes, then every OnDisable, then every
// OnDestroy, then mark and unregister. No object is marked destroyed by this call before the hooks
// have run, so they can still reach the rest of the subtree.
void World::DestroyObject(GameObject* go) {
    if (go->IsDestroyed() || go->destroyQueued_) return;
    std::vector<GameObject*> subtree;
    // Collects parents before children. Setting destroyQueued_ at once makes a nested
    // DestroyObject on any of them return immediately.
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        g->destroyQueued_ = true;
        subtree.push_back(g);
        for (auto& c : g->transform_->children_) collect(c.get());
    };
    collect(go);
    for (auto* g : subtree) {
        g->CancelLifetime();
        for (auto& c : g->components_) c->CancelLifetime();
    }
    for (auto* g : subtree)
        for (auto& c : g->components_)
            if (c->enabledCalled_) {
                // Cleared before the call so that OnDisable is not run twice. Exceptions are
                // caught per hook, and the remaining components still get theirs.
                c->enabledCalled_ = false;
                try {
                    c->OnDisable();
                } catch (const std::exception& e) {
                    Log::Exception("OnDisable on \"" + g->GetName() + "\"", e);
                }
            }
    for (auto* g : subtree)
        for (auto& c : g->components_)
            if (c->awoken_) {
                try {
                    c->OnDestroy();
                } catch (const std::exception& e) {
                    Log::Exception("OnDestroy on \"" + g->GetName() + "\"", e);
                }
            }
    for (auto* g : subtree) {
        for (auto& c : g->components_) {
            c->MarkDestroyed();
            Unregister(c.get());
        }
        g->MarkDestroyed();
    }
    // Only the top object is detached; its descendants stay owned through it. The graveyard keeps
    // them allocated, so code further up the call stack that belongs to them can still return.
    if (auto keep = go->transform_->DetachFromParent()) graveyard_.push_back(std::move(keep));
}

void World::DestroyComponent(Component* c) {
    // A GameObject depends on its Transform, so this request is refused and logged.
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("a Transform cannot be destroyed; destroy its object instead");
        return;
    }
    c->CancelLifetime();
    try {
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
    } catch (const std::exception& e) {
        Log::Exception("OnDisable/OnDestroy of a component", e);
    }
    c->MarkDestroyed();
    Unregister(c);
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Copied to the graveyard before the erase, because the list may hold the last owning
        // pointer while one of the component's own methods is running.
        graveyard_.push_back(*it);
        list.erase(it);
    }
}

// Components without ticks_ never enter live_, which keeps the update passes short.
void World::Register(Component* c) {
    if (c->ticks_) live_.push_back(c);
}

void World::Unregister(Component* c) {
    if (!c->ticks_) return;
    auto it = std::find(live_.begin(), live_.end(), c);
    // The slot is set to null instead of erased, because a running pass walks live_ by index and
    // would skip an entry if the rest moved up. Compaction waits until no pass is active.
    if (it == live_.end()) return;
    *it = nullptr;
    needsCompact_ = true;
    if (iterating_ == 0) Compact();
}

void World::Compact() {
    std::erase(live_, nullptr);
    needsCompact_ = false;
}

// The two flags ensure that a component is queued once at a time and started at most once.
void World::QueueStart(Component* c) {
    if (c->started_ || c->pendingStart_) return;
    c->pendingStart_ = true;
    pendingStarts_.push_back(Ref<Component>(c));
}

void World::RunStarts() {
    // Moving the list out lets Start queue further components; those wait for the next RunStarts.
    auto starts = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& ref : starts) {
        // The reference yields null if the component was destroyed while waiting.
        Component* c = ref.Get();
        if (!c) continue;
        c->pendingStart_ = false;
        // An inactive component is dropped from the queue, but with pendingStart_ cleared it can
        // be queued again later.
        if (c->started_ || !c->IsActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not retried.
        c->started_ = true;
        try {
            c->Start();
        } catch (const std::exception& e) {
            Log::Exception("Start on \"" + c->GetGameObject()->GetName() + "\"", e);
        }
    }
}

template <class Fn>
void World::ForEachTicking(Fn&& fn) {
    // A counter, not a flag, so nested passes compact only when the outermost one ends.
    ++iterating_;
    const size_t n = live_.size();  // components added during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        // Read by index each time, as a callback may add components and make the vector
        // reallocate.
        Component* c = live_[i];
        if (!c || !c->started_ || !c->enabledCalled_ || c->IsDestroyed()) continue;
        try {
            fn(c);
        } catch (const std::exception& e) {
            Log::Exception("a component on \"" + c->GetGameObject()->GetName() + "\"", e);
        }
    }
    if (--iterating_ == 0 && needsCompact_) Compact();
}

void World::RunFixedUpdate() {
    ForEachTicking([](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
    ForEachTicking([](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
    ForEachTicking([](Component* c) { c->LateUpdate(); });
}

// Moves due entries to the deferred list, which a separate Cleanup tick empties. With a delay of 2
// requested at time 10, the entry moves once the scaled time reaches 12.
void World::RunDelayedDestroys() {
    double now = app_.GetTime().time;
    for (size_t i = 0; i < delayed_.size();) {
        if (!delayed_[i].object) {
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else if (delayed_[i].due <= now + 1e-9) {
            // The index stays put after an erase, since the next entry has moved into this slot.
            // The small tolerance in the test absorbs rounding in the summed times.
            deferred_.push_back(delayed_[i].object);
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void World::RunDeferredDestroys() {
    // Hooks may queue more destroys; they run in this same pass.
    while (!deferred_.empty()) {
        // Walks a separate batch, so hooks can append to deferred_ without disturbing the loop.
        auto batch = std::move(deferred_);
        deferred_.clear();
        for (auto& ref : batch)
            if (Object* o = ref.Get()) DestroyImmediate(o);
    }
    // Cleared after all the hooks have run; the owning pointers held here are released at this
    // point.
    graveyard_.clear();
}

}  // namespace engine
