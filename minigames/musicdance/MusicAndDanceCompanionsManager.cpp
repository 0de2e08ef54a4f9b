/*
 * Brings dancers onto the floor and moves them round its positions, one stage at a time.
 * SetNextStage counts a request and RunStages works the requests off in turn: while templates
 * remain a stage brings in a new dancer, and after that it only moves those present. The last
 * floor position is the featured one, where newcomers go. _activeCompanions holds the dancers that
 * take part in moves and triggers, starting with the pet if there is one.
 */
#include "minigames/musicdance/MusicAndDanceCompanionsManager.h"

#include <limits>
#include <stdexcept>

#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"

namespace Game::MiniGames::MusicAndDance {

using Behaviours::DanceTrigger;

MusicAndDanceCompanionsManager::MusicAndDanceCompanionsManager(MusicAndDanceFloor floor,
                                                               std::weak_ptr<engine::Container> container)
    : _listDanceFloorPosition(std::move(floor.floorPositions)),
      _spawnPoints(std::move(floor.spawnPoints)),
      _listTemplatesCompanionsController(std::move(floor.companions)),
      _diContainer(std::move(container)) {
    // LastFloorIndex subtracts 1 from an unsigned size, so an empty list would wrap round to a
    // huge index.
    if (_listDanceFloorPosition.empty()) throw std::invalid_argument("the dance floor needs a position");
    if (_spawnPoints.empty()) throw std::invalid_argument("the dance floor needs an entry point");
    if (Controller* pet = floor.pet.Get()) {
        pet->CurrentPosIndex = static_cast<int>(LastFloorIndex());
        _activeCompanions.push_back(floor.pet);
    }
}

void MusicAndDanceCompanionsManager::Dispose() {
    _lifetime.Cancel();
}

std::size_t MusicAndDanceCompanionsManager::LastFloorIndex() const {
    return _listDanceFloorPosition.size() - 1;
}

// A position whose transform is gone gives the zero vector, while an index outside the list throws
// from at().
engine::Vector3 MusicAndDanceCompanionsManager::FloorPosition(std::size_t index) const {
    const engine::Transform* t = _listDanceFloorPosition.at(index).Get();
    return t ? t->GetPosition() : engine::Vector3::Zero();
}

// Picks the entry point nearest to the dance point, the earlier one on a tie. If every entry
// transform is gone, the dance point itself is returned.
engine::Vector3 MusicAndDanceCompanionsManager::GetClosedSpawnPoint(engine::Vector3 dancePoint) const {
    engine::Vector3 best = dancePoint;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& point : _spawnPoints) {
        const engine::Transform* t = point.Get();
        if (!t) continue;
        const float d = (t->GetPosition() - dancePoint).Magnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = t->GetPosition();
        }
    }
    return best;
}

// A call made during a running stage only raises the count. Two calls while a dancer walks in
// therefore lead to two more stages after it, never to two at once.
void MusicAndDanceCompanionsManager::SetNextStage() {
    ++_pendingStages;
    if (_running) return;
    engine::Routines::Start(_lifetime.Token(), [this] { return RunStages(); }).Forget();
}

engine::Task<> MusicAndDanceCompanionsManager::RunStages() {
    _running = true;
    // The count is read again after each stage, which is how requests that arrive during a wait
    // are picked up.
    while (_pendingStages > 0) {
        --_pendingStages;
        if (!_listTemplatesCompanionsController.empty())
            co_await TrySpawnAndAnimateCompanion();
        else
            ChangePositions();
    }
    _running = false;
}

engine::Task<> MusicAndDanceCompanionsManager::TrySpawnAndAnimateCompanion() {
    if (_listTemplatesCompanionsController.empty()) co_return;
    auto container = _diContainer.lock();
    if (!container) co_return;
    const int count = static_cast<int>(_listTemplatesCompanionsController.size());
    const auto index = static_cast<std::size_t>(engine::Random::Shared().Range(0, count));
    // Copied before the erase, which destroys the list's own element. The erase means each
    // template is used at most once, even when it makes no dancer.
    const engine::Prefab prefab = _listTemplatesCompanionsController[index];
    _listTemplatesCompanionsController.erase(_listTemplatesCompanionsController.begin() +
                                             static_cast<std::ptrdiff_t>(index));
    engine::GameObject* root = engine::InstantiatePrefab(*container, prefab);
    Controller* companion = root ? root->GetComponent<Controller>() : nullptr;
    if (!companion) {
        engine::Log::Error("the dancer template \"{}\" makes no dancer", prefab.name);
        co_return;
    }
    // The others move before the newcomer joins the list, so it is not shifted with them. With
    // three positions and only the pet, at 2, the pet goes to 1 and the newcomer takes 2.
    ChangePositions();
    const engine::Vector3 featured = FloorPosition(LastFloorIndex());
    const engine::Vector3 entry = GetClosedSpawnPoint(featured);
    companion->GetTransform()->SetPosition(entry);
    companion->CurrentPosIndex = static_cast<int>(LastFloorIndex());
    engine::Ref<Controller> ref(companion);
    co_await companion->GoToDanceFloorAnimation(featured, entry);
    // The cheer comes once the newcomer has arrived, and it is not in the list yet, so only the
    // others are triggered.
    for (const auto& dancer : _activeCompanions)
        if (Controller* d = dancer.Get()) d->TriggerAnimation(DanceTrigger::Happy);
    // The dancer may have been destroyed during the walk, so the Ref is checked before it is kept.
    if (ref.Get()) _activeCompanions.push_back(ref);
}

// Each dancer steps down one index, and one at 0 goes back to the featured place: with three
// positions the cycle is 2, 1, 0, 2. The size stage is switched on only for a dancer returning
// there.
void MusicAndDanceCompanionsManager::ChangePositions() {
    const engine::Vector3 featured = FloorPosition(LastFloorIndex());
    for (const auto& dancer : _activeCompanions) {
        Controller* d = dancer.Get();
        if (!d) continue;
        if (d->CurrentPosIndex != 0) {
            d->SetActiveSizeStage(false);
            d->CurrentPosIndex -= 1;
            d->TraslaleTo(FloorPosition(static_cast<std::size_t>(d->CurrentPosIndex)), featured,
                          kMoveSeconds);
        } else {
            d->SetActiveSizeStage(true);
            d->CurrentPosIndex = static_cast<int>(LastFloorIndex());
            d->TraslaleTo(featured, GetClosedSpawnPoint(featured), kMoveSeconds);
        }
    }
}

// A newcomer still walking in is not in the list and misses the trigger.
void MusicAndDanceCompanionsManager::TriggerAnimationOnActiveCompanions(DanceTrigger trigger) {
    for (const auto& dancer : _activeCompanions)
        if (Controller* d = dancer.Get()) d->TriggerAnimation(trigger);
}

}  // namespace Game::MiniGames::MusicAndDance
