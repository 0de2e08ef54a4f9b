#pragma once
// What the root navigators show and where: the screen templates of each navigator, and the canvas their
// layout objects are drawn in, above the scenes' own canvases.
#include "foundation/navigation/RootNavigatorsSettings.h"

namespace engine {
class GameObject;
}

namespace UI::Root {

// The bootstrap and main screens on the screens stack, the loader on the alerts queue.
Navigation::RootNavigatorsSettings RootNavigatorsTemplates();
// Gives the root navigators' object (made by the root navigators installer) a screen-filling canvas and
// stretches its layout objects over it.
void SetUpRootCanvas(engine::GameObject* navigatorsRoot);

}  // namespace UI::Root
