/*
 * Builds the objects for the stair, barrier and star pools. Each creator picks a prefab from the
 * request's parameters, has the scene object maker instantiate it, and returns it switched off.
 */
#include "minigames/stair/StairPools.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace Game::MiniGames::DuzevIdarav {

namespace {
// A new pool object waits inactive until it is handed out.
template <class T>
engine::Ref<T> Parked(engine::Ref<T> made) {
    if (T* object = made.Get()) object->GetGameObject()->SetActive(false);
    return made;
}
}  // namespace

engine::Ref<World::Stair> StairsCreator::Create(StairsObjectParam parameters) {
    // Any id other than "static" yields the dynamic stair, so a misspelt id raises no error here.
    return Parked(_maker.Make<World::Stair>(parameters.id == "static" ? _static : _dynamic));
}

engine::Ref<World::Barrier> BarriersCreator::Create(BarrierObjectParam parameters) {
    for (const auto& [id, prefab] : _templates)
        if (id == parameters.id) return Parked(_maker.Make<World::Barrier>(prefab));
    // Reached when no template has the requested id, including when the list is empty. If an id
    // occurs twice, the earlier template wins.
    throw std::invalid_argument("stair game: no barrier template \"" + parameters.id + "\"");
}

engine::Ref<World::Star> StarsCreator::Create(StarsObjectParam) {
    return Parked(_maker.Make<World::Star>(_star));
}

}  // namespace Game::MiniGames::DuzevIdarav
