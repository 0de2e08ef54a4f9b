#pragma once

namespace Services::Tutorial {

// Fired when the last of the game-flow steps is completed.
struct GameFlowTutorialCompleted {};

}  // namespace Services::Tutorial
