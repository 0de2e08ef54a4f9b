/*
 * Answers each step with a flag that the first collected box raises and Complete lowers.
 */
#include "minigames/snake/TutorialUpdateHandler.h"

#include "engine/di/Injector.h"
#include "minigames/snake/GrowUpdateHandler.h"

namespace Game::MiniGames::Snake {

void TutorialUpdateHandler::Inject(engine::Injector& in) { in.Resolve(_growUpdateHandler); }

void TutorialUpdateHandler::Initialize() {
    _growUpdateHandler->OnBoxCollected().AddListener({this, &TutorialUpdateHandler::HandleOnBoxCollect});
}

void TutorialUpdateHandler::Dispose() {
    _growUpdateHandler->OnBoxCollected().RemoveListener({this, &TutorialUpdateHandler::HandleOnBoxCollect});
}

engine::Task<bool> TutorialUpdateHandler::Update(Direction, std::function<void()>) { co_return _shouldStop; }

void TutorialUpdateHandler::HandleOnBoxCollect() {
    // Later boxes leave the flag alone, so once Complete has lowered it the hold does not come
    // back.
    if (!_firstBoxCollected) _shouldStop = true;
    _firstBoxCollected = true;
}

}  // namespace Game::MiniGames::Snake
