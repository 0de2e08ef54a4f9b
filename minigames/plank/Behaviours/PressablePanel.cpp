/*
 * Passes each touch on as a plain event without the pointer data, so listeners learn only when.
 */
#include "minigames/plank/Behaviours/PressablePanel.h"

namespace Game::MiniGames::Plank::Behaviours {

void PressablePanel::OnPointerDown(engine::PointerEventData&) { _onPointerDownEvent.Invoke(); }
void PressablePanel::OnPointerUp(engine::PointerEventData&) { _onPointerUpEvent.Invoke(); }

}  // namespace Game::MiniGames::Plank::Behaviours
