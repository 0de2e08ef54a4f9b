#pragma once
// The play area's touch surface: a transparent full-screen raycast target beneath the HUD, so the HUD's
// buttons keep their own touches and every other press and release reaches the game.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Game::MiniGames::Plank::Behaviours {

class PressablePanel final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    // For scripted presses.
    void Press() { _onPointerDownEvent.Invoke(); }
    void Release() { _onPointerUpEvent.Invoke(); }

    Utils::Events::Event<>& OnPointerDownEvent() { return _onPointerDownEvent; }
    Utils::Events::Event<>& OnPointerUpEvent() { return _onPointerUpEvent; }

private:
    Utils::Events::InvokableEvent<> _onPointerDownEvent;
    Utils::Events::InvokableEvent<> _onPointerUpEvent;
};

}  // namespace Game::MiniGames::Plank::Behaviours
