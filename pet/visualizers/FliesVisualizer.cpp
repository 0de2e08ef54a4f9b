/*
 * Turns washing progress into a number of visible flies and feeds one of them to the user target
 * manager as something to look at. The first level change creates the whole set, switched off;
 * later changes only show or hide flies by index. The tick picks the looked-at fly from those
 * showing, and Dispose withdraws the provider and destroys the flies.
 */
#include "pet/visualizers/FliesVisualizer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/di/ObjectInjection.h"

namespace Game::Quorbeline::Visualizers {

// With three flies, progress 0.2 gives v = 0.4 and 0.6 / (1/3) = 1.8, so one fly shows. fliesCount
// must be above zero because it divides.
int FliesVisualizer::ShownFliesCount(float washingProgress, int fliesCount) {
    // Washing from 0.5 up counts as fully clean.
    const float v = std::min(washingProgress * 2.0f, 1.0f);
    const float perFly = 1.0f / static_cast<float>(fliesCount);
    // Epsilon stops rounding from losing a fly at an exact step, where a quotient of 0.99999 would
    // otherwise floor to 0.
    return std::clamp(static_cast<int>(std::floor((1.0f - v) / perFly + Epsilon)), 0, fliesCount);
}

void FliesVisualizer::Inject(engine::Injector& in) {
    in.TryResolve(_flyTemplate);
    in.TryResolve(_userTargetManager);
    _container = in.GetContainer().shared_from_this();
    _transformTargetProvider = _container->Instantiate<Game::UserTarget::Providers::TransformTargetProvider>();
    if (_userTargetManager) _userTargetManager->AddProvider(_transformTargetProvider);
    // The base injection comes last so that the template, container and provider are set before
    // any level change it may lead to.
    AbstractPropertyVisualizer::Inject(in);
}

FliesVisualizer::~FliesVisualizer() { Dispose(); }

void FliesVisualizer::CreateFlies() {
    // Set before the template check, so a missing template is logged once and not on every level
    // change.
    _fliesCreated = true;
    if (!_flyTemplate || !_flyTemplate->prefab) {
        engine::Log::Error("the flies visualizer has no fly template; no flies will show");
    } else {
        // The flies are made when the pet is first ready, while any scene may be active (one on its way
        // out, or a child scene); they belong with the pet.
        engine::Scene* petScene = view ? view->GetGameObject()->GetScene() : nullptr;
        auto& world = engine::World::Current();
        engine::Scene& active = world.GetActiveScene();
        if (petScene) world.SetActiveScene(*petScene);
        for (int i = 0; i < _fliesCount; ++i) {
            engine::GameObject* go = engine::InstantiatePrefab(*_container, _flyTemplate->prefab);
            Fly* fly = go ? go->GetComponent<Fly>() : nullptr;
            if (!fly) {
                engine::Log::Error("the fly template made no fly");
                if (go) engine::GameObject::Destroy(go);
                continue;
            }
            // Switched on when first shown, so that a fly never seen does not wander at the screen's edge.
            go->SetActive(false);
            _flyInstances.emplace_back(fly);
        }
        // Later objects would otherwise be created in the pet's scene.
        world.SetActiveScene(active);
    }
}

void FliesVisualizer::HandlePropertyLevelChange(float, float) {
    if (!_fliesCreated) CreateFlies();
    const int shown = ShownFliesCount(property->Progress(), _fliesCount);
    for (size_t i = 0; i < _flyInstances.size(); ++i) {
        Fly* fly = _flyInstances[i].Get();
        if (!fly) continue;
        if (static_cast<int>(i) < shown)
            fly->Show();
        else
            fly->Hide().Forget();
    }
    _isShowing = shown > 0;
}

void FliesVisualizer::Tick() {
    if (!property || !_transformTargetProvider) return;
    std::vector<Fly*> showing;
    for (const auto& ref : _flyInstances)
        if (Fly* fly = ref.Get(); fly && fly->IsShowing()) showing.push_back(fly);
    if (showing.empty()) {
        // A negative time makes the next fly to appear a target at once, without waiting out the
        // old interval.
        _currentChangeTargetTime = -1;
        _transformTargetProvider->SetTargetTransform(nullptr, false);
        _lookedAt = nullptr;
        return;
    }
    if (_currentChangeTargetTime < 0) {
        _currentChangeTargetTime = _changeTargetEvery;
        Fly* fly = showing[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(showing.size())))];
        _lookedAt = fly->GetTransform();
        _transformTargetProvider->SetTargetTransform(fly->GetTransform(), false);
    }
    _currentChangeTargetTime -= engine::Time::DeltaTime();
}

void FliesVisualizer::Dispose() {
    // Dispose also runs from the destructor; the flag keeps the provider and flies from being
    // released twice.
    if (_disposed) return;
    _disposed = true;
    if (_userTargetManager && _transformTargetProvider) _userTargetManager->RemoveProvider(_transformTargetProvider);
    for (const auto& ref : _flyInstances)
        if (Fly* fly = ref.Get()) engine::GameObject::Destroy(fly->GetGameObject());
    AbstractPropertyVisualizer::Dispose();
}

}  // namespace Game::Quorbeline::Visualizers
