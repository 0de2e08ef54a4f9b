#pragma once

namespace Game::Services::Presents {

// A present was offered, or offered again with a fresh visibility window.
struct PresentAssignedSignal {};

}  // namespace Game::Services::Presents
