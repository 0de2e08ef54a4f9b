#pragma once

namespace engine {
class Container;
}

namespace app {

// A pet-status panel on an overlay canvas: a header, a happiness bar that fills as the scene starts, a
// scrolling pantry of 50 rows with emoji icons, and a button that counts its clicks. With a container
// holding the Settings, their "screenSimulation" (see engine::Screen) lays it out as on that phone.
void BuildUiDemo(engine::Container* container = nullptr);

}  // namespace app
