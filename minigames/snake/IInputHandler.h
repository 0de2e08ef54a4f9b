/*
 * Lets the step loop subscribe to the player's turns without knowing the input behind them.
 */
#pragma once
#include "contracts/foundation/utils/events/Listener.h"
#include "minigames/snake/Direction.h"

namespace Game::MiniGames::Snake {

// Where the player's steering comes from.
class IInputHandler {
public:
    using DirectionListener = Utils::Events::Listener<Direction>;
    virtual ~IInputHandler() = default;
    virtual void AddDirectionChangeListener(DirectionListener listener) = 0;
    // An equal listener is enough: FieldStateUpdater builds a new one from the same object and
    // method.
    virtual void RemoveDirectionChangeListener(const DirectionListener& listener) = 0;
};

}  // namespace Game::MiniGames::Snake
