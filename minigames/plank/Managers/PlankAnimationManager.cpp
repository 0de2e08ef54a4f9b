/*
 * Chains the timed steps of a landing or a fall, awaiting those that must finish first and
 * starting the others alongside. The towers come from BuildingsSpawner's current pair, so
 * AliveAnimation has to run before the next tower is spawned; afterwards the second tower would
 * already be the one beyond. Companions get the tower being left as a corner before they are sent
 * on, because their standing points are computed from the corners.
 */
#include "minigames/plank/Managers/PlankAnimationManager.h"

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/Ease.h"
#include "minigames/plank/Behaviours/BoxSetUp.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Behaviours/CameraController.h"
#include "minigames/plank/Behaviours/CompanionCharacter.h"
#include "minigames/plank/Behaviours/MainCharacterController.h"
#include "minigames/plank/Behaviours/PlankAudioManager.h"
#include "minigames/plank/Behaviours/PlankUI.h"
#include "minigames/plank/Behaviours/Strap.h"
#include "minigames/plank/Managers/BuildingsSpawner.h"
#include "minigames/plank/Managers/PlankBindings.h"
#include "minigames/plank/Managers/PlankCompanionManager.h"
#include "minigames/plank/Managers/PlankProgressManager.h"
#include "minigames/plank/Managers/StrapController.h"

namespace Game::MiniGames::Plank::Managers {

using Behaviours::PlankMusic;
using engine::Vector3;

// What is taken with TryResolve may be absent, and the methods below check it before use, so a
// scene without sound, display or camera still plays through. What is taken with Resolve is used
// unchecked.
void PlankAnimationManager::Inject(engine::Injector& in) {
    in.TryResolve(_mainCharacterController);
    in.Resolve(_companionManager);
    in.Resolve(_buildingsSpawner);
    in.Resolve(_strapController);
    in.TryResolveId(_tumbo, PlankBindings::TUMBO_GAMEOBJECT);
    in.TryResolve(_audioManager);
    in.Resolve(_progressManager);
    in.TryResolve(_plankUI);
    in.TryResolve(_cameraController);
}

// Keeps the tower's x and z but the pet's own height, so walking to a tower's position does not
// lift or sink the pet. Without a pet the height is 0.
Vector3 PlankAnimationManager::GetPointToMove(Vector3 buildingPosition) const {
    const auto tumbo = _tumbo.lock();
    const float y = tumbo ? tumbo->GetTransform()->GetPosition().y : 0;
    return {buildingPosition.x, y, buildingPosition.z};
}

engine::Task<> PlankAnimationManager::SpawnTumboAnimation() {
    if (_mainCharacterController) co_await _mainCharacterController->Spawn();
}

engine::Task<> PlankAnimationManager::RespawnTumbo(Vector3 position) {
    if (!_mainCharacterController) co_return;
    _mainCharacterController->SetPosition(position);
    co_await _mainCharacterController->Spawn();
}

engine::Task<> PlankAnimationManager::AnimateStrap() {
    if (_audioManager) _audioManager->TryPlay(PlankMusic::PlankFallAndHit);
    if (Behaviours::Strap* strap = _strapController->Instance())
        co_await strap->RotateStrap(ANIMATE_STRAP_TIME, engine::Ease::Linear);
}

// The moving sound is stopped after the walk has been awaited, so it lasts as long as the walk.
// With isRotate the pet turns on arrival, not on the way.
engine::Task<> PlankAnimationManager::MoveMainCharacter(Vector3 position, bool isRotate, bool isChangeIdle) {
    if (_audioManager) _audioManager->TryPlay(PlankMusic::CharacterMoving);
    if (_mainCharacterController) co_await _mainCharacterController->MoveTo(position, isChangeIdle);
    if (_audioManager) _audioManager->Stop(PlankMusic::CharacterMoving);
    if (isRotate && _mainCharacterController) _mainCharacterController->Rotate();
}

engine::Task<> PlankAnimationManager::JumpMainCharacter(Vector3 position) {
    if (!_mainCharacterController) co_return;
    co_await _mainCharacterController->JumpTo(position);
    _mainCharacterController->Rotate();
}

void PlankAnimationManager::UpdateDisplay() {
    if (_plankUI) _plankUI->UpdateAfterPlank(_progressManager->Score(), _progressManager->LastDelta(), _progressManager->GetBubbleText());
}

engine::Task<> PlankAnimationManager::AliveAnimation() {
    Behaviours::Buildings::Building* second = _buildingsSpawner->BuildingSecond();
    Behaviours::Buildings::Building* first = _buildingsSpawner->BuildingFirst();
    if (!second || !first) co_return;
    if (!second->IsBonus()) {
        co_await AnimateStrap();
        UpdateDisplay();
        const Vector3 target = GetPointToMove(second->GetTransform()->GetPosition());
        // The corner goes in before MoveCharacters, which lays the file back from the target
        // through the corners held; added later, it would miss this move.
        _companionManager->AddNavPoints(GetPointToMove(first->GetTransform()->GetPosition()));
        _companionManager->MoveCharacters(target);
        co_await MoveMainCharacter(target, true, true);
        co_return;
    }
    // Laid down under the crate sequence, which the display does not wait for.
    engine::Task<> laying = AnimateStrap();
    // The display changes 200 ms into the crate sequence, whereas the plain landing updates it
    // after the strap has come down.
    co_await engine::DelayMs(BOX_DISPLAY_DELAY_MS);
    UpdateDisplay();
    _companionManager->AddNavPoints(GetPointToMove(first->GetTransform()->GetPosition()));
    co_await AnimateBoxSetUp();
    // Awaited last so that the landing does not end before the strap is down, even when
    // AnimateBoxSetUp returns early.
    co_await laying;
}

engine::Task<> PlankAnimationManager::AnimateBoxSetUp() {
    Behaviours::Buildings::Building* second = _buildingsSpawner->BuildingSecond();
    // The lock is held for the whole sequence, so the pet object stays alive across the awaits
    // below.
    const auto tumbo = _tumbo.lock();
    if (!second || !tumbo) co_return;
    const Vector3 b = second->GetTransform()->GetPosition();
    // Six units short of the tower's centre along the pet's facing: with a forward of (0, 0, -1)
    // and a tower at (0, 0, -20), the pet stops at (0, 0, -14).
    const Vector3 stop = b - tumbo->GetTransform()->Forward() * OFFSET_BOX_SETUP;
    // The file moves before the new companion is spawned. The other way round, the newcomer would
    // count as part of the file and be sent to a place in it while it is still at the crate.
    _companionManager->MoveCharacters(GetPointToMove(stop));
    Behaviours::CompanionCharacter* companion = _companionManager->SpawnCompanion(GetPointToMove(b), tumbo->GetTransform());
    // The crate may free no companion, and a freed one may be gone after an await, so it is kept
    // as a reference and fetched again at each later use.
    engine::Ref<Behaviours::CompanionCharacter> freed(companion);
    if (Behaviours::BoxSetUp* box = second->GetBoxSetUp()) engine::StartRoutine(*box, box->AnimateBoxOpen());
    if (_audioManager) _audioManager->TryPlay(PlankMusic::BoxCrush);
    co_await MoveMainCharacter(GetPointToMove(stop), false, true);
    if (_cameraController) _cameraController->ZoomToObject(second->GetTransform()).Forget();
    if (_mainCharacterController) co_await _mainCharacterController->OpenBoxAnimation();
    co_await engine::DelayMs(BOX_DISPLAY_DELAY_MS);
    // Started without waiting, so the companion walks to the pet's stopping point while the pet
    // jumps to the tower's centre: the two swap places.
    if (Behaviours::CompanionCharacter* c = freed.Get()) engine::StartRoutine(*c, c->Move(GetPointToMove(stop)));
    co_await JumpMainCharacter(GetPointToMove(b));
    // The pet's position is read after the jump, so the companion turns to where the pet landed.
    if (Behaviours::CompanionCharacter* c = freed.Get()) c->Rotate(tumbo->GetTransform()->GetPosition());
}

// The pet walks to the strap's end without turning or changing its idle. The strap is released
// after Dead has finished, so it stays in place under the pet until then.
engine::Task<> PlankAnimationManager::AnimationOfDeath() {
    co_await AnimateStrap();
    co_await MoveMainCharacter(_strapController->GetEndOfStrap(), false, false);
    if (_mainCharacterController) co_await _mainCharacterController->Dead();
    if (Behaviours::Strap* strap = _strapController->Instance()) {
        strap->ActivateRB();
        _strapController->DestroyStap(strap);
    }
}

}  // namespace Game::MiniGames::Plank::Managers
