#pragma once

namespace Game::Services::Bootstrap {

// Fired when every game service is up; the entry point then shows the home scene.
struct GameBootstrappedSignal {};

}  // namespace Game::Services::Bootstrap
