/*
 * Chooses a dirt template at random among the kinds not yet on the pet and instantiates it through
 * the injected container. The new piece is not recorded here; the caller must add it to the spot
 * picker for the next choice to count it.
 */
#include "pet/visualizers/DirtSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/ObjectInjection.h"

namespace Game::Quorbeline::Visualizers {

void DirtSpawner::Inject(engine::Injector& in) {
    in.TryResolve(_dirtPrefabs);
    in.Resolve(_dirtSpotPicker);
    _container = in.GetContainer().shared_from_this();
}

Dirt* DirtSpawner::CreateDirtInstance() {
    if (!_dirtPrefabs || _dirtPrefabs->empty()) {
        engine::Log::Error("the dirt spawner has no templates");
        return nullptr;
    }
    // The search below dereferences each recorded piece, so entries whose piece is destroyed must
    // go first.
    _dirtSpotPicker->PruneDestroyed();
    std::vector<const DirtTemplate*> candidates;
    for (const auto& t : *_dirtPrefabs) {
        const bool shown = std::any_of(_dirtSpotPicker->DirtDictionary().begin(), _dirtSpotPicker->DirtDictionary().end(),
                                       [&t](const auto& entry) { return entry.second.dirt->DirtType() == t.type; });
        if (!shown) candidates.push_back(&t);
    }
    // With every kind already shown, all templates compete again and a kind may repeat.
    if (candidates.empty())
        for (const auto& t : *_dirtPrefabs) candidates.push_back(&t);
    const DirtTemplate* chosen =
        candidates[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
    engine::GameObject* go = engine::InstantiatePrefab(*_container, chosen->prefab);
    Dirt* dirt = go ? go->GetComponent<Dirt>() : nullptr;
    if (!dirt) {
        engine::Log::Error("the dirt template \"{}\" made no piece", chosen->prefab.name);
        // Without a Dirt component the object would stay in the scene with no owner.
        if (go) engine::GameObject::Destroy(go);
    }
    return dirt;
}

}  // namespace Game::Quorbeline::Visualizers
