#pragma once

namespace Game::Quorbeline::Signals::Generic {

// Fired once by the pet when its view and state machine are ready; nothing may touch the pet before.
struct QuorbelineInstanceReady {};

}  // namespace Game::Quorbeline::Signals::Generic
