/*
 * Keeps the object on each attachment point in step with the profile. UpdateView compares each
 * wanted reference with the last accepted one and queues a Load where they differ; Load frees the
 * old object, then awaits a container and an instance of it. Load and SetPointVisible are static
 * coroutines working on the shared State, never on the visualizer itself. OnDestroy clears the
 * alive flag that Load checks, then frees what the points hold.
 */
#include "pet/customization/visualizers/PrefabsCustomizationVisualizer.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Game::Quorbeline::View::Customization::Visualizers {

void PrefabsCustomizationVisualizer::Inject(engine::Injector& in) {
    // Optional: without the service the visualizer still runs, and Load throws only when there is
    // a prefab to load.
    in.TryResolve(_state->assets);
    _state->container = in.GetContainer().weak_from_this();
}

void PrefabsCustomizationVisualizer::Awake() { EnsurePoints(); }

// Called from Awake and from UpdateView, since a profile may arrive first. Does nothing once the
// count matches.
void PrefabsCustomizationVisualizer::EnsurePoints() {
    const size_t count = TargetTransforms().size();
    if (_state->points.size() == count) return;
    _state->points.resize(count);
    while (_loadQueues.size() < count)
        _loadQueues.push_back(std::make_unique<AssetLoadQueue>(QueueDelayMs, LifetimeToken()));
}

void PrefabsCustomizationVisualizer::UpdateView() {
    EnsurePoints();
    _state->appearAnimated = _isAppearAnimated;
    const auto targets = TargetTransforms();
    const auto wanted = PrefabsReferences();
    for (size_t i = 0; i < targets.size(); ++i) {
        std::shared_ptr<PrefabReference> reference = i < wanted.size() ? wanted[i] : nullptr;
        // Compared by pointer. The new reference is recorded before its load has run, so applying
        // the same profile again queues nothing more.
        if (reference == _state->points[i].applied) continue;
        _state->points[i].applied = reference;
        engine::Ref<engine::Transform> target(targets[i]);
        // The lambda holds the state and not this, since it may run when the visualizer is gone.
        auto state = _state;
        _loadQueues[i]->EnqueueLoadReference(
            [state, reference, target, i]() { return Load(state, reference, target, i); });
    }
}

void PrefabsCustomizationVisualizer::ReleasePoint(State& state, size_t point) {
    Point& p = state.points[point];
    if (!p.container) return;
    // An instance in a tree that is being destroyed (the pet's, its scene's) goes with it.
    if (auto* instance = p.instance.Get(); instance && !instance->LifetimeToken().IsCancellationRequested())
        p.container->ReleaseInstance(instance);
    // The instance goes before the container it was made from. Clearing both fields makes a second
    // call for this point return at the top.
    if (state.assets) state.assets->ReleaseContainer(p.container);
    p.container.reset();
    p.instance = nullptr;
}

engine::Task<> PrefabsCustomizationVisualizer::Load(std::shared_ptr<State> state,
                                                    std::shared_ptr<PrefabReference> reference,
                                                    engine::Ref<engine::Transform> target, size_t point) {
    if (!state->alive) co_return;
    // Comes before the check for an empty reference, so that taking an item off also removes its
    // object.
    ReleasePoint(*state, point);
    if (!reference || reference->Address().empty()) co_return;
    if (!state->assets) throw std::runtime_error("no assets service to load \"" + reference->Address() + "\"");
    state->points[point].loading = true;
    // Its destructor clears the flag on every way out, including the early return and an exception
    // from either await.
    struct LoadingFlag {
        State& s;
        size_t i;
        ~LoadingFlag() {
            if (i < s.points.size()) s.points[i].loading = false;
        }
    } flag{*state, point};
    auto container = co_await state->assets->GetContainer<PrefabReference, engine::Prefab>(reference);
    // Both are checked again, as the visualizer or the point may have been destroyed during the
    // wait.
    if (!state->alive || !target) {
        // Nothing is parented to a point that has gone.
        state->assets->ReleaseContainer(container);
        co_return;
    }
    // Stored before the next await, so that a release in the meantime finds the container.
    state->points[point].container = container;
    engine::GameObject* object = co_await container->CreateInstance(target.Get(), state->container.lock());
    state->points[point].instance = object;
    object->SetLayerRecursively(target->GetGameObject()->GetLayer());
    if (state->appearAnimated) {
        engine::Transform* t = object->GetTransform();
        // Read before the scale is zeroed: it is the size the tween grows back to, which need not
        // be 1.
        const engine::Vector3 scale = t->GetLocalScale();
        t->SetLocalScale(engine::Vector3::Zero());
        engine::Tweens::Scale(t, scale, AppearSeconds).SetEase(engine::Ease::OutBack);
    }
}

void PrefabsCustomizationVisualizer::OnDestroy() {
    // Cleared first, so that a load starting or resuming from here on sees it and attaches
    // nothing.
    _state->alive = false;
    for (size_t i = 0; i < _state->points.size(); ++i) ReleasePoint(*_state, i);
}

engine::GameObject* PrefabsCustomizationVisualizer::Instance(int point) const {
    // Also covers the time before the first EnsurePoints, when there are no points and every index
    // is out of range.
    if (point < 0 || point >= static_cast<int>(_state->points.size())) return nullptr;
    return _state->points[static_cast<size_t>(point)].instance.Get();
}

bool PrefabsCustomizationVisualizer::IsLoading(int point) const {
    if (point < 0 || point >= static_cast<int>(_state->points.size())) return false;
    return _state->points[static_cast<size_t>(point)].loading;
}

void PrefabsCustomizationVisualizer::ShowObjects(bool animated, float duration) {
    SetPointsVisible(true, animated, duration);
}

void PrefabsCustomizationVisualizer::HideObjects(bool animated, float duration) {
    SetPointsVisible(false, animated, duration);
}

void PrefabsCustomizationVisualizer::SetPointsVisible(bool visible, bool animated, float duration) {
    // Raised once per call, not per point. From 4, both brows of a show record 5; a hide then
    // makes it 6, and the show's waiting coroutines stop. Raising it per point would let the
    // second brow cancel the first.
    ++_state->visibilityChanges;
    for (engine::Transform* t : TargetTransforms())
        if (t) SetPointVisible(_state, engine::Ref<engine::Transform>(t), visible, animated, duration).Forget();
}

engine::Task<> PrefabsCustomizationVisualizer::SetPointVisible(std::shared_ptr<State> state,
                                                               engine::Ref<engine::Transform> point, bool visible,
                                                               bool animated, float duration) {
    const std::uint64_t change = state->visibilityChanges;
    engine::Tweens::Kill(point.Get());
    // A point is switched on before it grows but switched off only at the end, or the shrinking
    // would not be seen.
    if (visible) point->GetGameObject()->SetActive(true);
    if (animated) {
        // The start scale is forced, so showing runs from 0 to 1 and hiding from 1 to 0, wherever
        // a killed tween had left it.
        point->SetLocalScale(engine::Vector3::One() * (visible ? 0.0f : 1.0f));
        auto tween = engine::Tweens::Scale(point.Get(), visible ? 1.0f : 0.0f, duration)
                         .SetEase(visible ? engine::Ease::OutBack : engine::Ease::InBack);
        co_await tween.AwaitCompletion();
        // A later show or hide killed this one and has its own say.
        if (!point || state->visibilityChanges != change) co_return;
    }
    if (!visible) point->GetGameObject()->SetActive(false);
}

}  // namespace Game::Quorbeline::View::Customization::Visualizers
